-- Traceability: the document of every shipped box of a participating customer, tying it to
-- the animals it came from, stored per load list and per order and sent to the service.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS host_safe_trace            varchar(200),
  ADD COLUMN IF NOT EXISTS url_safe_trace             varchar(300),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace         varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace           text,          -- a stored secret (db/seguranca)
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace    varchar(200),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace   numeric(10);

CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_safetrace;
CREATE TABLE IF NOT EXISTS kovra_ven.safetrace (
  id_safetrace          numeric(12) PRIMARY KEY,
  sequencial_romaneio   numeric(10) NOT NULL UNIQUE,
  xml_remessa           text,
  data_geracao          oracle.date,
  usuario_geracao       varchar(30),
  situacao              varchar(1),     -- E stored or sent, P the last send failed
  enviado_manual        numeric(1) DEFAULT 0,
  data_envio            oracle.date,
  usuario_envio         varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_safetrace_pedido;
CREATE TABLE IF NOT EXISTS kovra_ven.safetrace_pedido (
  id_safetrace_pedido   numeric(12) PRIMARY KEY,
  sequencial_pedido     numeric(10) NOT NULL UNIQUE,
  xml_remessa           text,
  data_geracao          oracle.date,
  usuario_geracao       varchar(30),
  situacao              varchar(1),
  enviado_manual        numeric(1) DEFAULT 0
);

-- The product's bar codes by standard ("13" for EAN-13), per company.
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);

-- The plant's units, and the database link through which a unit's own tables are read.
CREATE TABLE IF NOT EXISTS kovra.unidade (
  id_unidade      numeric(10) PRIMARY KEY,
  codigo_empresa  numeric(5) NOT NULL,
  descricao       varchar(100),
  dblink          varchar(30)
);
-- The links this installation defines, under Oracle's name.
CREATE OR REPLACE VIEW oracle.all_db_links AS
  SELECT upper(s.srvname::text)::varchar(128) db_link FROM pg_catalog.pg_foreign_server s;
GRANT SELECT ON oracle.all_db_links TO kovra_user;

-- Boxes and the production behind them.
ALTER TABLE kovra_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS data_abate                oracle.date,
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric(12);
CREATE TABLE IF NOT EXISTS kovra_pcp.familia (
  id_familia  numeric(10) PRIMARY KEY,
  descricao   varchar(60)
);
ALTER TABLE kovra_pcp.tabela_pcp ADD COLUMN IF NOT EXISTS id_familia numeric(10);
ALTER TABLE kovra_pcp.ordem_producao ADD COLUMN IF NOT EXISTS data_abate oracle.date;
ALTER TABLE kovra_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS id_registro_abate numeric(10);
ALTER TABLE kovra_pcp.quarteio ADD COLUMN IF NOT EXISTS banda numeric(1);
ALTER TABLE kovra_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS data_abate  oracle.date,
  ADD COLUMN IF NOT EXISTS sif         numeric(10);
ALTER TABLE kovra_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem     numeric(5);

-- Slaughter: the animal, its carcass, its group, the purchase and the farm.
CREATE TABLE IF NOT EXISTS kovra_pec.qualidade_carcaca (
  id_qualidade_carcaca  numeric(10) PRIMARY KEY,
  descricao             varchar(60)
);
ALTER TABLE kovra_pec.registro_abate
  ADD COLUMN IF NOT EXISTS id_lote_abate          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa         numeric(5),
  ADD COLUMN IF NOT EXISTS sexo                   varchar(1),
  ADD COLUMN IF NOT EXISTS qtde_dentes            numeric(2),
  ADD COLUMN IF NOT EXISTS id_qualidade_carcaca   numeric(10);
CREATE TABLE IF NOT EXISTS kovra_pec.carcaca_pesagem (
  id_carcaca_pesagem  numeric(12) PRIMARY KEY,
  id_registro_abate   numeric(10) NOT NULL,
  peso_1              numeric(15,3),
  peso_2              numeric(15,3)
);
ALTER TABLE kovra_pec.lote_abate
  ADD COLUMN IF NOT EXISTS sequencia              numeric(10),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado   numeric(10);
ALTER TABLE kovra_pec.ordem_compra_gado ADD COLUMN IF NOT EXISTS id_entidade_proprietario numeric(10);
ALTER TABLE kovra_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS nirf  varchar(20),
  ADD COLUMN IF NOT EXISTS car   varchar(60);
ALTER TABLE kovra_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude   varchar(20),
  ADD COLUMN IF NOT EXISTS longitude  varchar(20);
CREATE TABLE IF NOT EXISTS kovra_pec.grupo_especie (
  id_grupo_especie  numeric(10) PRIMARY KEY,
  descricao         varchar(60)
);
ALTER TABLE kovra_pec.especie_gado ADD COLUMN IF NOT EXISTS id_grupo_especie numeric(10);
CREATE TABLE IF NOT EXISTS kovra_pec.recepcao_gado (
  id_recepcao_gado      numeric(10) PRIMARY KEY,
  id_ordem_compra_gado  numeric(10) NOT NULL,
  data_recepcao         oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_pec.item_recepcao_gado (
  id_item_recepcao_gado  numeric(12) PRIMARY KEY,
  id_recepcao_gado       numeric(10) NOT NULL,
  id_especie_gado        numeric(10),
  quantidade             numeric(6)
);
CREATE TABLE IF NOT EXISTS kovra_pec.gta (
  id_gta            numeric(10) PRIMARY KEY,
  id_recepcao_gado  numeric(10) NOT NULL,
  numero_gta        varchar(20)
);
