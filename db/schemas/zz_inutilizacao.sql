-- Voided ranges of fiscal-document numbers, one row per range the tax authority
-- accepted (rows without a protocol are never listed).

CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_inutilizacao_nfe;
CREATE TABLE IF NOT EXISTS kovra_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric(10) PRIMARY KEY,
  serie               numeric(3),
  numero_inicial      numeric(9),
  numero_final        numeric(9),
  motivo              varchar(255),
  codigo_empresa      numeric(6),
  numero_protocolo    varchar(20),
  indicador_operacao  numeric(1),           -- 0 incoming, 1 outgoing
  data_criacao        oracle.date,
  usuario_criacao     varchar(30),
  xml                 text                  -- the authority's reply, component back end only
);

CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte_inutilizacao;
CREATE TABLE IF NOT EXISTS kovra_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric(10) PRIMARY KEY,
  serie               numeric(3),
  numero_inicial      numeric(9),
  numero_final        numeric(9),
  motivo              varchar(255),
  codigo_empresa      numeric(6),
  numero_protocolo    varchar(20),
  id_entidade_emit    numeric(10),
  data_criacao        oracle.date,
  usuario_criacao     varchar(30)
);

ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS serie_nfse varchar(5);

-- The companies the session may use: every company until users are tied to companies.
DO $$
BEGIN
  IF to_regclass('kovra.empresas_permitidas') IS NULL THEN
    CREATE VIEW kovra.empresas_permitidas AS SELECT * FROM kovra_fis.empresa;
  END IF;
END $$;
