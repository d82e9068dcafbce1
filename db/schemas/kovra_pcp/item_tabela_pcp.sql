-- Items of a production table: the products it makes.
CREATE TABLE kovra_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(10) PRIMARY KEY,
  id_tabela_pcp      numeric(10) NOT NULL REFERENCES kovra_pcp.tabela_pcp(id_tabela_pcp) ON DELETE CASCADE,
  sequencial_produto numeric(10),
  sif                numeric(6)
);
