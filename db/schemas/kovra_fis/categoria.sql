CREATE TABLE kovra_fis.categoria (
  id_categoria         numeric(10) PRIMARY KEY,
  descricao            varchar(100),
  calcular_depreciacao numeric(1) DEFAULT 0,
  taxa_depreciacao     numeric(9,4) DEFAULT 0,
  vida_util            numeric(5)
);
