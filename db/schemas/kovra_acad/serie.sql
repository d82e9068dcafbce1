CREATE TABLE kovra_acad.serie (
  id_serie  numeric(10) PRIMARY KEY,
  id_curso  numeric(10) NOT NULL,
  descricao varchar(100)
);
