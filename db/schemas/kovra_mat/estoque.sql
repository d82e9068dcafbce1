CREATE TABLE kovra_mat.estoque (
  codigo_material     numeric(10) NOT NULL,
  codigo_almoxarifado numeric(10) NOT NULL,
  quantidade          numeric(15,4) DEFAULT 0,
  ativo               numeric(1) DEFAULT 1,
  CONSTRAINT estoque_pkey PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
