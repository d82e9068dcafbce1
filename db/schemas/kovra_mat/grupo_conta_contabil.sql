CREATE TABLE kovra_mat.grupo_conta_contabil (
  codigo_empresa        numeric(10) NOT NULL,
  codigo_familia        numeric(10) NOT NULL,
  codigo_grupo          numeric(10) NOT NULL,
  conta_estoque         numeric(10),
  conta_despesa_estoque numeric(10),
  CONSTRAINT grupo_conta_contabil_pkey PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo)
);
