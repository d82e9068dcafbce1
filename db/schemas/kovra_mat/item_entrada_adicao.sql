CREATE SEQUENCE kovra_mat.sq_item_entrada_adicao;
CREATE TABLE kovra_mat.item_entrada_adicao (
  id_item_entrada_adicao  numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  numero_adicao           varchar(3),
  valor                   numeric(15,2),
  codigo_fabricante       numeric(10),
  desconto                numeric(15,2)
);
