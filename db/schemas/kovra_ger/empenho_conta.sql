CREATE TABLE kovra_ger.empenho_conta (
  codigo_empenho        varchar(20) NOT NULL,
  codigo_empresa        numeric(6) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  codigo_conta_contabil numeric(10),
  CONSTRAINT empenho_conta_pkey PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
