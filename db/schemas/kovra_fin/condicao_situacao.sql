CREATE TABLE kovra_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10) NOT NULL,
  -- A situation's condition may be limited to one company (null: every company).
  codigo_empresa                numeric(6),
  principal                     numeric(1) DEFAULT 0,
  CONSTRAINT condicao_situacao_pkey PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);
