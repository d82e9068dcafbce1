CREATE TABLE kovra_ven.tabela_preco_condicao (
  sequencial_tabela_preco       numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10) NOT NULL,
  acrescimo                     numeric(7,4),
  limite_desconto               numeric(7,4),
  precisao                      numeric(2) DEFAULT 2,
  CONSTRAINT tabela_preco_condicao_pkey PRIMARY KEY (sequencial_tabela_preco, sequencial_condicao_pagamento)
);
