-- What the manager writes on a manifest after it is sent: its cancellation and closing
-- events, its trip, and the drivers added to it later (with their entity).
ALTER TABLE kovra_fis.mdfe
  ADD COLUMN IF NOT EXISTS id_cte_viagem                 numeric(10),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento    varchar(256),
  ADD COLUMN IF NOT EXISTS data_encerramento             oracle.date,
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento          varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_numerico               varchar(8);

ALTER TABLE kovra_fis.mdfe_motorista ADD COLUMN IF NOT EXISTS id_entidade numeric(10);

-- The function of the employees who drive the company's trucks.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS codigo_funcao_motorista numeric(10);
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcao numeric(10);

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

-- The fuel stops of a trip's CT-e, for the trip's fuel report.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric(10) PRIMARY KEY,
  id_cte                      numeric(10) NOT NULL,
  data_abastecimento          oracle.date,
  posto                       varchar(100),
  cidade                      varchar(60),
  uf                          varchar(2),
  quilometragem               numeric(10),
  litros                      numeric(12,3),
  valor_litro                 numeric(12,4)
);
