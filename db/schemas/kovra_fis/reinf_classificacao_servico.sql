CREATE TABLE kovra_fis.reinf_classificacao_servico (
  codigo    numeric(9) PRIMARY KEY,
  descricao varchar(200)
);
