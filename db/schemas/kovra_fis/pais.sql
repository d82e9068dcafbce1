CREATE TABLE kovra_fis.pais (
  id_pais      numeric(6) PRIMARY KEY,
  codigo_pais  numeric(6),
  nome         varchar(60),
  codigo_bacen numeric(5)
);
