CREATE TABLE kovra_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber      numeric(10) NOT NULL,
  sequencial_nota_saida          numeric(10) NOT NULL,
  sequencial_pedido              numeric(10),
  -- A title's link to its note is one row; the order is filled when known.
  id_relacionamento_titulo_receb numeric(10),
  CONSTRAINT relacionamento_titulo_receber_pkey PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
CREATE INDEX relacionamento_titulo_receber_nota ON kovra_fin.relacionamento_titulo_receber (sequencial_nota_saida);
