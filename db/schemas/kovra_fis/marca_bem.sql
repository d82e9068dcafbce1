-- Fixed assets and their makes; a vehicle may be one.
CREATE TABLE kovra_fis.marca_bem (
  id_marca_bem     numeric(10) PRIMARY KEY,
  descricao        varchar(60),
  codigo_marca_bem numeric(10)
);
