CREATE TABLE kovra_mat.tipo_movimentacao (
  codigo_tipo_movimentacao numeric(5) PRIMARY KEY,
  descricao                varchar(100),
  classificacao            varchar(1)   -- 'R' reclassification
);
