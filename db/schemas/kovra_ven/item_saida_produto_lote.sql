CREATE SEQUENCE kovra_ven.sq_item_saida_produto_lote START WITH 1000;
CREATE TABLE kovra_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric(12) PRIMARY KEY,
  id_item_saida_produto      numeric(12) NOT NULL,
  id_lote                    varchar(60),
  peso                       numeric(15,3),
  numero_caixa               varchar(20),
  data_producao              oracle.date
);
CREATE INDEX item_saida_produto_lote_item ON kovra_ven.item_saida_produto_lote (id_item_saida_produto);
