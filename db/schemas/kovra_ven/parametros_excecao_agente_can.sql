-- Days after which an agent's pending orders are cancelled, where the company's do not apply.
CREATE TABLE kovra_ven.parametros_excecao_agente_can (
  codigo_representante numeric(10) NOT NULL,
  codigo_empresa       numeric(6) NOT NULL,
  dias_cancelamento    numeric(4),
  CONSTRAINT parametros_excecao_agente_can_pkey PRIMARY KEY (codigo_representante, codigo_empresa)
);
