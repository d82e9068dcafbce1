-- Prices of the price tables; the configuration names the list-price table.
CREATE TABLE kovra_ven.item_preco (
  sequencial_tabela_preco       numeric(10) NOT NULL,
  sequencial_produto            numeric(10) NOT NULL,
  preco                         numeric(15,4),
  sequencial_condicao_pagamento numeric(10),
  -- Prices of a table: floor, ceiling, promotion and agreement beside the table price; a
  -- product the table does not release may not be sold under it.
  preco_minimo                  numeric(15,5),
  preco_maximo                  numeric(15,5),
  preco_promocao                numeric(15,5),
  preco_acordo                  numeric(15,5),
  preco_liberado                numeric(15,5),
  peso_minimo_negociado         numeric(15,3),
  venda_liberada                numeric(1) DEFAULT 1,
  -- Quantity bands of a table item whose price varies with the quantity sold.
  faixa1                        numeric(15,3),
  faixa2                        numeric(15,3),
  faixa3                        numeric(15,3),
  faixa4                        numeric(15,3),
  faixa5                        numeric(15,3),
  vlr_desconto_faixa            numeric(15,4),
  vlr_desconto_faixa2           numeric(15,4),
  vlr_desconto_faixa3           numeric(15,4),
  vlr_desconto_faixa4           numeric(15,4),
  vlr_desconto_faixa5           numeric(15,4),
  vlr_desconto_faixa6           numeric(15,4),
  preco_custo                   numeric(15,4),
  desconto                      numeric(7,4),
  permite_desconto              numeric(1) DEFAULT 0,
  CONSTRAINT item_preco_pkey PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
