CREATE TABLE kovra_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric(10) PRIMARY KEY,
  codigo_almoxarifado      numeric(10) NOT NULL,
  id_camara                numeric(10),
  descricao                varchar(60)
);
