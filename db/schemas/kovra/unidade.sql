-- The plant's units, and the database link through which a unit's own tables are read.
CREATE TABLE kovra.unidade (
  id_unidade     numeric(10) PRIMARY KEY,
  codigo_empresa numeric(5) NOT NULL,
  descricao      varchar(100),
  dblink         varchar(30)
);
