-- Compositions: a product made of child products.
CREATE TABLE kovra_ven.composicao (
  sequencial_produto       numeric(10) NOT NULL REFERENCES kovra_ven.produto(sequencial_produto),
  sequencial_produto_filho numeric(10) NOT NULL REFERENCES kovra_ven.produto(sequencial_produto),
  quantidade               numeric(15,4),
  codigo_almoxarifado      numeric(5),
  CONSTRAINT composicao_pkey PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);
