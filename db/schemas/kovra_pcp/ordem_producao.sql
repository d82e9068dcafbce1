-- Production orders of a production table: the product they consume.
CREATE TABLE kovra_pcp.ordem_producao (
  id_ordem_producao   numeric(10) PRIMARY KEY,
  id_tabela_pcp       numeric(10) NOT NULL REFERENCES kovra_pcp.tabela_pcp(id_tabela_pcp) ON DELETE CASCADE,
  sequencial_produto  numeric(10),
  codigo_almoxarifado numeric(5),
  sif                 numeric(6),
  data_abate          oracle.date
);
