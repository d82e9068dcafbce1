CREATE TABLE kovra_ven.parcela_condicao (
  codigo_condicao_pagamento numeric(6) NOT NULL,
  parcela                   numeric(3) NOT NULL,
  quantidade_dias           numeric(5) NOT NULL,
  CONSTRAINT parcela_condicao_pkey PRIMARY KEY (codigo_condicao_pagamento, parcela)
);
