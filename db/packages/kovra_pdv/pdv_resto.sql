-- The payment indicator of a coupon: 2 (other) without receipts, 1 (on credit) when a receipt
-- is the shop's credit or a bank slip, else 0 (cash).
CREATE OR REPLACE FUNCTION kovra_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  quantos integer;
  prazo   integer;
BEGIN
  SELECT count(*), count(*) FILTER (WHERE f.codigo_sefaz IN ('05', '15'))
    INTO quantos, prazo
    FROM kovra_pdv.cupom_recebimento r
    LEFT JOIN kovra_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento
   WHERE r.id_cupom = p_id_cupom;
  RETURN CASE WHEN quantos = 0 THEN '2' WHEN prazo > 0 THEN '1' ELSE '0' END;
END $$;
-- A date and time as the NF-e's emission field writes it, with the Brasília offset.
CREATE OR REPLACE FUNCTION kovra_pdv.format_date_nfce(p_data timestamp) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' $$;
-- 1 when the card terminal reported the receipt's sale ("CRT") and no cancel ("CNC") of it.
CREATE OR REPLACE FUNCTION kovra_pdv.tef_aprovado(p_id_cupom_recebimento numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kovra_pdv.tef_operacao t
                            WHERE t.id_cupom_recebimento = p_id_cupom_recebimento AND t.tipo_operacao = 'CRT')
               AND NOT EXISTS (SELECT 1 FROM kovra_pdv.tef_operacao t
                                WHERE t.id_cupom_recebimento = p_id_cupom_recebimento AND t.tipo_operacao = 'CNC')
              THEN 1 ELSE 0 END
$$;
