CREATE OR REPLACE FUNCTION kovra_fis."pkg_mdfe.descricao_situacao"(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'E' THEN 'Encerrada' ELSE p_situacao END
$$;
CREATE OR REPLACE FUNCTION kovra_fis."pkg_mdfe.descricao_forma_emissao"(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' ELSE NULL END
$$;
CREATE OR REPLACE FUNCTION kovra_fis."pkg_mdfe.descricao_tipo_emitente"(p_tipo numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo WHEN 1 THEN 'Prestador de Serviço de Transporte' WHEN 2 THEN 'Carga Própria'
         WHEN 3 THEN 'Prestador de Serviço de Transporte com CT-e Globalizado' ELSE NULL END
$$;

-- The numeric code of a new access key: eight random digits, never the document's number
-- nor one digit repeated or digits counting up, which the tax authorities refuse.
CREATE OR REPLACE FUNCTION kovra.codigo_numerico_chave(p_numero numeric) RETURNS varchar
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_codigo varchar;
BEGIN
  LOOP
    v_codigo := lpad(floor(random() * 100000000)::bigint::text, 8, '0');
    EXIT WHEN v_codigo::numeric <> coalesce(p_numero, -1)
          AND v_codigo !~ '^(.)\1*$' AND '0123456789012345678' NOT LIKE '%' || v_codigo || '%';
  END LOOP;
  RETURN v_codigo;
END $$;

-- The 44 digits of a manifest's key from its issuer, month, series, number, emission form
-- and numeric code (its own, else the id), with its check digit.
CREATE OR REPLACE FUNCTION kovra_fis.chave_acesso_mdfe(p_id_mdfe numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_base varchar;
BEGIN
  SELECT lpad(kovra_nfe.codigo_uf(e.uf)::text, 2, '0') || to_char(m.data_emissao, 'YYMM')
         || lpad(regexp_replace(e.cnpj, '[^0-9]', '', 'g'), 14, '0') || lpad(coalesce(m.modelo, 58)::text, 2, '0')
         || lpad(m.serie::text, 3, '0') || lpad(m.numero_mdfe::text, 9, '0') || coalesce(m.forma_emissao, 1)::text
         || lpad(coalesce(m.codigo_numerico, m.id_mdfe::text), 8, '0')
    INTO v_base
    FROM kovra_fis.mdfe m JOIN kovra_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
   WHERE m.id_mdfe = p_id_mdfe;
  RETURN kovra.chave_com_digito(v_base);
END $$;
