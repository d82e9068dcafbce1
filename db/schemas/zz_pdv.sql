-- Point-of-sale terminals and the log of their emission-type changes.
CREATE TABLE IF NOT EXISTS kovra_pdv.pdv (
  sequencial_pdv      numeric(10) PRIMARY KEY,
  codigo_empresa      numeric(6)  NOT NULL,
  descricao           varchar(60),
  ativo               numeric(1)  DEFAULT 1,
  modo_integracao     varchar(10) DEFAULT 'ONLINE',
  tipo_emissao        varchar(2),
  contingencia_data   timestamp,
  contingencia_motivo varchar(256)
);
CREATE SEQUENCE IF NOT EXISTS kovra_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE IF NOT EXISTS kovra_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric(10) PRIMARY KEY,
  sequencial_pdv          numeric(10) NOT NULL,
  data                    timestamp,
  motivo                  varchar(256),
  tipo_emissao            varchar(2),
  usuario                 varchar(30),
  id_usuario              numeric(10),
  contingencia_forma      numeric(2)
);
-- A point-of-sale date and time written as text ("dd/mm/yyyy hh24:mi:ss").
CREATE OR REPLACE FUNCTION kovra_pdv.format_date_pdv(p_data varchar) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT to_timestamp(p_data, 'DD/MM/YYYY HH24:MI:SS')::timestamp $$;
