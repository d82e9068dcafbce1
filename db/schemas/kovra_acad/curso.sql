CREATE TABLE kovra_acad.curso (
  id_curso       numeric(10) PRIMARY KEY,
  descricao      varchar(100),
  codigo_empresa numeric(6)
);
