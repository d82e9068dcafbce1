-- Orders that re-invoice a returned order.
CREATE SEQUENCE kovra_ven.sq_devolucao_pedido START WITH 1000;
CREATE TABLE kovra_ven.devolucao_pedido (
  id_devolucao_pedido          numeric(10) PRIMARY KEY,
  sequencial_pedido            numeric(10) NOT NULL REFERENCES kovra_ven.pedido(sequencial_pedido),
  sequencial_nota_saida        numeric(10),
  codigo_motivo_devolucao      numeric(10),
  tipo_devolucao               varchar(1) NOT NULL,   -- D, R, B, Q, O
  sequencial_pedido_abatimento numeric(10),
  usuario                      varchar(30) DEFAULT CURRENT_USER,
  data                         oracle.date DEFAULT oracle.sysdate()
);
CREATE INDEX devolucao_pedido_pedido ON kovra_ven.devolucao_pedido (sequencial_pedido);
