CREATE TABLE kovra_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric(15,4),
  valor_c varchar(200)
);
