-- What the component manager reads and writes when it writes a note's TX2, sends it,
-- resolves it, cancels it or voids numbers: the NF-e copy of a note with its items and
-- groups, the addresses of the parties, and the TX2 views.

-- The tax authorities' code of a state ("GO" -> 52).
CREATE OR REPLACE FUNCTION kovra_nfe.codigo_uf(p_uf varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_uf WHEN 'RO' THEN 11 WHEN 'AC' THEN 12 WHEN 'AM' THEN 13 WHEN 'RR' THEN 14 WHEN 'PA' THEN 15
    WHEN 'AP' THEN 16 WHEN 'TO' THEN 17 WHEN 'MA' THEN 21 WHEN 'PI' THEN 22 WHEN 'CE' THEN 23 WHEN 'RN' THEN 24
    WHEN 'PB' THEN 25 WHEN 'PE' THEN 26 WHEN 'AL' THEN 27 WHEN 'SE' THEN 28 WHEN 'BA' THEN 29 WHEN 'MG' THEN 31
    WHEN 'ES' THEN 32 WHEN 'RJ' THEN 33 WHEN 'SP' THEN 35 WHEN 'PR' THEN 41 WHEN 'SC' THEN 42 WHEN 'RS' THEN 43
    WHEN 'MS' THEN 50 WHEN 'MT' THEN 51 WHEN 'GO' THEN 52 WHEN 'DF' THEN 53 END
$$;

-- The 44 digits of a note's access key from its state, month, issuer, model, series,
-- number, emission form and numeric code, with its check digit (modulo 11).
CREATE OR REPLACE FUNCTION kovra_nfe.chave_acesso_contingencia(p_id_nota numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_base varchar;
BEGIN
  SELECT lpad(kovra_nfe.codigo_uf(e.uf)::text, 2, '0') || to_char(nf.data_emissao, 'YYMM')
         || lpad(regexp_replace(e.cnpj, '[^0-9]', '', 'g'), 14, '0') || lpad(coalesce(nf.modelo, '55'), 2, '0')
         || lpad(nf.serie::text, 3, '0') || lpad(nf.numero::text, 9, '0') || coalesce(nf.forma_emissao, 1)::text
         || lpad(coalesce(nf.codigo_numerico, lpad((mod(nf.id_nota_fiscal * 7919 + 13, 99999999))::text, 8, '0')), 8, '0')
    INTO v_base
    FROM kovra_nfe.nota_fiscal nf JOIN kovra_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
   WHERE nf.id_nota_fiscal = p_id_nota;
  RETURN kovra.chave_com_digito(v_base);
END $$;
CREATE OR REPLACE FUNCTION kovra_pdv.datavigencianotatecnica(p_codigo varchar, p_empresa numeric, p_modelo varchar,
                                                             p_versao numeric, p_ambiente varchar) RETURNS oracle.date
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- (PL/pgSQL keeps its plan: the texts ask for every note and item)
  RETURN coalesce((SELECT data_vigencia FROM kovra_pdv.nota_tecnica_vigencia_empresa
                    WHERE codigo_nota_tecnica = p_codigo AND codigo_empresa = p_empresa
                      AND modelo_documento = p_modelo AND versao = p_versao AND ambiente = p_ambiente),
                  kovra_pdv.datavigencianotatecnica(p_codigo));
END $$;
