CREATE TABLE kovra_nfe.nota_fiscal_cce_recusada (
  id_nota_fiscal    numeric(10) NOT NULL,
  sequencial_evento numeric(3) NOT NULL,
  data              timestamp DEFAULT oracle.sysdate() NOT NULL,
  CONSTRAINT nota_fiscal_cce_recusada_pkey PRIMARY KEY (id_nota_fiscal, sequencial_evento)
);
