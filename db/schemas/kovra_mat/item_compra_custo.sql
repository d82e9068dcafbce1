CREATE TABLE kovra_mat.item_compra_custo (
  id_item_compra_custo numeric(10) PRIMARY KEY,
  id_item_compra       numeric(10) NOT NULL,
  codigo_empenho       varchar(20),
  codigo_objeto_custo  numeric(10),
  valor                numeric(15,2)
);
CREATE INDEX item_compra_custo_item ON kovra_mat.item_compra_custo (id_item_compra);
