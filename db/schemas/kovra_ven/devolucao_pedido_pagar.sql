CREATE SEQUENCE kovra_ven.sq_devolucao_pedido_pagar START WITH 1000;
CREATE TABLE kovra_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric(10) PRIMARY KEY,
  id_devolucao_pedido       numeric(10) NOT NULL REFERENCES kovra_ven.devolucao_pedido(id_devolucao_pedido),
  sequencial_titulo_pagar   numeric(10) NOT NULL
);
