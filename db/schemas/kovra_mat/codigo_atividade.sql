CREATE TABLE kovra_mat.codigo_atividade (
  codigo_atividade varchar(20) PRIMARY KEY,
  descricao        varchar(300)
);
