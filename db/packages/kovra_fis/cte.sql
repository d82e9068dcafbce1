-- The 44 digits of a CT-e's key from its issuer, month, series, number, emission form
-- and numeric code, with its check digit (modulo 11).
CREATE OR REPLACE FUNCTION kovra_fis.chave_acesso_cte(p_id_cte numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_base varchar;
BEGIN
  SELECT lpad(kovra_nfe.codigo_uf(e.uf)::text, 2, '0') || to_char(c.data_emissao, 'YYMM')
         || lpad(regexp_replace(e.cnpj, '[^0-9]', '', 'g'), 14, '0') || '57'
         || lpad(c.serie::text, 3, '0') || lpad(c.numero_documento::text, 9, '0') || coalesce(c.forma_emissao, 1)::text
         || lpad(coalesce(c.codigo_numerico, (mod(c.id_cte * 7919 + 13, 99999999))::text), 8, '0')
    INTO v_base
    FROM kovra_fis.cte c JOIN kovra_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
   WHERE c.id_cte = p_id_cte;
  RETURN kovra.chave_com_digito(v_base);
END $$;
