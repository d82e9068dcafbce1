-- Chambers of a warehouse, the addresses in them and the pallets of boxes lying there.
CREATE TABLE kovra_mat.camara (
  id_camara            numeric(10) PRIMARY KEY,
  codigo_camara        numeric(10),
  descricao            varchar(60),
  codigo_almoxarifado  numeric(10),
  nao_disponivel_venda numeric(1) DEFAULT 0
);
