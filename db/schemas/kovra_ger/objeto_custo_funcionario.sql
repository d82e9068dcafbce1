CREATE TABLE kovra_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL,
  CONSTRAINT objeto_custo_funcionario_pkey PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
