CREATE TABLE kovra_mat.item_entrada_composto (
  id_item_entrada_composto numeric(10) PRIMARY KEY,
  sequencial_item_entrada  numeric(10) NOT NULL,
  codigo_material          numeric(10) NOT NULL,
  sequencial_estoque       numeric(10)
);
