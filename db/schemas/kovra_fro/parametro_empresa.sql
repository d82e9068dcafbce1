CREATE TABLE kovra_fro.parametro_empresa (
  codigo_empresa             numeric(6) PRIMARY KEY,
  codigo_familia_combustivel numeric(5),
  codigo_grupo_combustivel   numeric(5)
);
