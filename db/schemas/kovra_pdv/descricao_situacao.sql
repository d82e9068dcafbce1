CREATE TABLE kovra_pdv.descricao_situacao (
  situacao  varchar(20) PRIMARY KEY,
  descricao varchar(200)
);
