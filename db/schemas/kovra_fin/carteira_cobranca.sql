CREATE TABLE kovra_fin.carteira_cobranca (
  codigo_carteira numeric(5) PRIMARY KEY,
  descricao       varchar(60)
);
