CREATE SEQUENCE kovra_mat.sq_item_entrada_bem;
CREATE TABLE kovra_mat.item_entrada_bem (
  id_item_entrada_bem     numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  id_bem                  numeric(10),
  numero_serie            varchar(40),
  numero_placa_registro   varchar(40)
);
