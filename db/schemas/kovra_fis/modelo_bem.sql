CREATE TABLE kovra_fis.modelo_bem (
  id_modelo_bem     numeric(10) PRIMARY KEY,
  id_marca_bem      numeric(10) NOT NULL REFERENCES kovra_fis.marca_bem(id_marca_bem),
  codigo_modelo_bem numeric(10) NOT NULL,
  descricao         varchar(100)
);
