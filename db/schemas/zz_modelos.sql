-- Document models: text-processor files with merge tags, or stored report templates,
-- with their SQL queries and parameters, reached through the folders of the document
-- groups a user belongs to; the carrier declarations of a company per CT-e taker; the
-- contract model of the sales parameters; the subcontracting of a CT-e trip.

CREATE TABLE IF NOT EXISTS kovra.grupo_documento_pasta (
  id_grupo_documento_pasta numeric(10) PRIMARY KEY,
  id_grupo_documento       numeric(10) NOT NULL,
  descricao                varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra.grupo_documento_usuario (
  id_grupo_documento numeric(10) NOT NULL,
  usuario            varchar(30) NOT NULL,
  PRIMARY KEY (id_grupo_documento, usuario)
);

CREATE SEQUENCE IF NOT EXISTS kovra.sq_modelo_documento START 27300;
CREATE TABLE IF NOT EXISTS kovra.modelo_documento (
  id_modelo_documento      numeric(10) PRIMARY KEY,
  descricao                varchar(100),
  nome_arquivo             varchar(200),   -- name of the merged document
  modelo                   bytea,          -- the office file, or the report template's text
  tipo                     varchar(1),     -- 'R' report; anything else an office document
  id_grupo_documento_pasta numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra.modelo_documento_query (
  id_modelo_documento_query numeric(10) PRIMARY KEY,
  id_modelo_documento       numeric(10) NOT NULL REFERENCES kovra.modelo_documento ON DELETE CASCADE,
  nome                      varchar(60),
  comando_sql               text,
  id_query_master           numeric(10),  -- empty for a master query
  pesquisa                  numeric(1) DEFAULT 0   -- 1: a parameter's lookup, never a data source
);
CREATE TABLE IF NOT EXISTS kovra.modelo_documento_parametro (
  id_modelo_documento       numeric(10) NOT NULL REFERENCES kovra.modelo_documento ON DELETE CASCADE,
  nome                      varchar(60) NOT NULL,
  label                     varchar(60),
  tipo                      varchar(30),   -- Caracter, Numérico, Data, Lista de Valores
  valor_default             varchar(4000),
  tamanho                   numeric(5) DEFAULT 120,
  ordem                     numeric(5),    -- display order; the key list of a value list
  pesquisa_descricao        numeric(1) DEFAULT 0,
  parametro_interno         numeric(1) DEFAULT 0,
  id_modelo_documento_query numeric(10),
  PRIMARY KEY (id_modelo_documento, nome)
);

-- Declarations a carrier prints for a company's CT-e, per taker entity.
CREATE TABLE IF NOT EXISTS kovra_ven.documentos_transportadora (
  codigo_empresa      numeric(6) NOT NULL,
  id_entidade         numeric(10) NOT NULL,
  id_modelo_documento numeric(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, id_entidade, id_modelo_documento)
);

ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(10);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS id_modelo_documento_contrato numeric(10);

ALTER TABLE kovra_fis.cte_viagem ADD COLUMN IF NOT EXISTS subcontratacao numeric(1) DEFAULT 0;
ALTER TABLE kovra_fis.cte_viagem ADD COLUMN IF NOT EXISTS subcontratado_id_entidade numeric(10);  -- an entity code

