CREATE TABLE kovra_fin.relacionamento_titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES kovra_fin.titulo_pagar(sequencial_titulo_pagar) ON DELETE CASCADE,
  sequencial_nota_saida   numeric(10) NOT NULL,
  CONSTRAINT relacionamento_titulo_pagar_pkey PRIMARY KEY (sequencial_titulo_pagar, sequencial_nota_saida)
);
