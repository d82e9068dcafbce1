CREATE TABLE kovra_fin.produto_financeiro (
  id_produto_financeiro numeric(10) PRIMARY KEY,
  descricao             varchar(60)
);
