CREATE TABLE kovra_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         numeric(5) NOT NULL,
  sequencial_conta_corrente numeric(10) NOT NULL,
  CONSTRAINT tipo_baixa_conta_corrente_pkey PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
