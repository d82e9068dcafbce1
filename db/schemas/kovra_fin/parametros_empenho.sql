CREATE TABLE kovra_fin.parametros_empenho (
  id_parametro           numeric(10) NOT NULL,
  codigo_empenho         varchar(20) NOT NULL,
  dias_minimo_vencimento numeric(5),
  CONSTRAINT parametros_empenho_pkey PRIMARY KEY (id_parametro, codigo_empenho)
);
