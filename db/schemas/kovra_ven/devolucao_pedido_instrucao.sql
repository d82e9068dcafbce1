CREATE TABLE kovra_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido          numeric(10) NOT NULL,
  sequencial_instrucao_receber numeric(10) NOT NULL,
  CONSTRAINT devolucao_pedido_instrucao_pkey PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);
