CREATE TABLE kovra_fis.local (
  id_local            numeric(10) PRIMARY KEY,
  descricao           varchar(100),
  codigo_objeto_custo numeric(10)
);
