-- KOVRA_PCP: production planning and control.

-- Production tables: one day's production plan of a company.
CREATE TABLE kovra_pcp.tabela_pcp (
  id_tabela_pcp  numeric(10) PRIMARY KEY,
  codigo_empresa numeric(6),
  operacao       varchar(1),    -- 'C' composition
  data_criacao   oracle.date
);

-- Items of a production table: the products it makes.
CREATE TABLE kovra_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(10) PRIMARY KEY,
  id_tabela_pcp      numeric(10) NOT NULL REFERENCES kovra_pcp.tabela_pcp ON DELETE CASCADE,
  sequencial_produto numeric(10),
  sif                numeric(6)
);

-- Production orders of a production table: the product they consume.
CREATE TABLE kovra_pcp.ordem_producao (
  id_ordem_producao   numeric(10) PRIMARY KEY,
  id_tabela_pcp       numeric(10) NOT NULL REFERENCES kovra_pcp.tabela_pcp ON DELETE CASCADE,
  sequencial_produto  numeric(10),
  codigo_almoxarifado numeric(5),
  sif                 numeric(6)
);

-- Entry batches: boxes that production put into stock.
CREATE TABLE kovra_pcp.lote_entrada (
  id_lote_entrada     numeric(12) PRIMARY KEY,
  id_tabela_pcp       numeric(10),
  sequencial_produto  numeric(10),
  codigo_almoxarifado numeric(5),
  peso                numeric(15,3),
  codigo_sif          numeric(6)
);
CREATE INDEX lote_entrada_tabela ON kovra_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
