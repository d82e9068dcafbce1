-- What the point-of-sale coupon's TX2 reads besides the columns it already had: the
-- natures of operation behind the items' codes, the coupon's own kind of note, the card
-- terminal's operations on a receipt, the payment indicator of the older layout and the
-- emission date as the NF-e writes it.
CREATE TABLE IF NOT EXISTS kovra_pdv.natureza_operacao (
  codigo_natureza_operacao varchar(5) PRIMARY KEY,
  descricao                varchar(100)
);
ALTER TABLE kovra_pdv.cupom ADD COLUMN IF NOT EXISTS tipo_nota varchar(4);
-- One row per operation the card terminal reported for a receipt ("CRT" sale, "CNC" cancel).
CREATE TABLE IF NOT EXISTS kovra_pdv.tef_operacao (
  id_tef_operacao      numeric(15) PRIMARY KEY,
  id_cupom_recebimento numeric(15) NOT NULL,
  tipo_operacao        varchar(3)  NOT NULL,
  data_operacao        timestamp   DEFAULT CURRENT_TIMESTAMP
);
CREATE INDEX IF NOT EXISTS tef_operacao_recebimento ON kovra_pdv.tef_operacao (id_cupom_recebimento, tipo_operacao);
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

-- The point of sale's own series of its notes, and the sales parameters' NF-e series; the
-- company's point-of-sale parameters stand in where they are not set.
ALTER TABLE kovra_pdv.pdv ADD COLUMN IF NOT EXISTS serie_nota numeric(3);
CREATE TABLE IF NOT EXISTS kovra_pdv.parametros_venda (
  codigo_empresa numeric(6) PRIMARY KEY,
  serie          numeric(3)
);
