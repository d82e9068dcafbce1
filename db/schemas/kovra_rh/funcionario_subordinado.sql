CREATE TABLE kovra_rh.funcionario_subordinado (
  codigo_funcionario numeric(10) NOT NULL,   -- the superior
  codigo_subordinado numeric(10) NOT NULL,
  CONSTRAINT funcionario_subordinado_pkey PRIMARY KEY (codigo_funcionario, codigo_subordinado)
);
