CREATE TABLE kovra_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  CONSTRAINT conta_contabil_objeto_custo_pkey PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
