CREATE TABLE kovra_ger.objeto_custo (
  codigo_objeto_custo numeric(10) PRIMARY KEY,
  descricao           varchar(100),
  ativo               numeric(1) DEFAULT 1
);
