-- The notes a stand-alone note refers to (complemented or returned).
CREATE TABLE kovra_mat.nota_saida_referenciada (
  sequencial_nota_saida        numeric(10) NOT NULL,
  sequencial_nota_referenciada numeric(10) NOT NULL,
  CONSTRAINT nota_saida_referenciada_pkey PRIMARY KEY (sequencial_nota_saida, sequencial_nota_referenciada)
);
