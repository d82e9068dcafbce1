CREATE SEQUENCE kovra_ven.sq_liberacao_preco_produto;
CREATE TABLE kovra_ven.liberacao_preco_produto (
  id_liberacao_preco_produto numeric(10) PRIMARY KEY,
  sequencial_produto         numeric(10) NOT NULL UNIQUE
);
