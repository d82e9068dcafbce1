-- Substitute products: PRODUTO_SUBSTITUIDO may be shipped in place of SEQUENCIAL_PRODUTO.
CREATE TABLE kovra_ven.grupo_produto (
  sequencial_produto  numeric(10) NOT NULL,
  produto_substituido numeric(10) NOT NULL,
  CONSTRAINT grupo_produto_pkey PRIMARY KEY (sequencial_produto, produto_substituido)
);
