CREATE TABLE kovra_fro.tipo_despesa (
  id_tipo_despesa numeric(10) PRIMARY KEY,
  descricao       varchar(60)
);
