-- Customers checked at the state tax authority's taxpayer registry: the replies kept a
-- day, the occurrences and blocks recorded per customer, the registry situation marked
-- on each order.

CREATE TABLE IF NOT EXISTS kovra.cache_cadastro (
  cnpj varchar(20) NOT NULL,   -- the tax number as the caller passed it
  uf   varchar(2) NOT NULL,
  xml  varchar(4000),
  data oracle.date DEFAULT (localtimestamp(0))::oracle.date
);
CREATE INDEX IF NOT EXISTS cache_cadastro_cnpj ON kovra.cache_cadastro (cnpj, uf);

CREATE TABLE IF NOT EXISTS kovra_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric(10) PRIMARY KEY,
  codigo_cliente                numeric(10) NOT NULL,
  data                          oracle.date,
  tipo_consulta                 varchar(1),    -- "Z": the registry query
  tipo_ocorrencia               varchar(2),
  historico                     varchar(200),
  data_criacao                  oracle.date,
  usuario                       varchar(30),
  nome_arquivo                  varchar(100),
  arquivo                       text           -- the registry's reply
);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_ocorrencia_cliente;

CREATE TABLE IF NOT EXISTS kovra_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric(10) PRIMARY KEY,
  codigo_cliente        numeric(10) NOT NULL,
  data                  oracle.date,
  tipo                  varchar(1)
);
ALTER TABLE kovra_fin.historico_bloqueio_cliente
  ADD COLUMN IF NOT EXISTS motivo      varchar(200),
  ADD COLUMN IF NOT EXISTS usuario     varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_motivo numeric(3);   -- 7: not enabled at the tax authority
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_historico_bloqueio_cliente START 100000;

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS situacao_sefaz_faturamento varchar(1),   -- "H" enabled, "B" blocked
  ADD COLUMN IF NOT EXISTS situacao_sefaz_remessa     varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_sefaz_expedicao   varchar(1);

-- The maker's postal-code service: its address, the installation's authentication text
-- and whether each call describes the database session (0: it does not).
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS endereco_servico_cep   varchar(200),
  ADD COLUMN IF NOT EXISTS hash_servico_cep       text,           -- kept encrypted (db/seguranca)
  ADD COLUMN IF NOT EXISTS envia_info_servico_cep numeric(1) DEFAULT 1;
