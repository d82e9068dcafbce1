-- Instructions a bank is not sent.
CREATE TABLE kovra_fin.instrucao_banco (
  codigo_banco          numeric(4) NOT NULL,
  id_instrucao_cobranca numeric(10) NOT NULL,
  nao_enviar            numeric(1) DEFAULT 0,
  CONSTRAINT instrucao_banco_pkey PRIMARY KEY (codigo_banco, id_instrucao_cobranca)
);
