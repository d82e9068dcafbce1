CREATE SEQUENCE kovra_ven.sq_criterio_expedicao;
CREATE TABLE kovra_ven.criterio_expedicao (
  id_criterio_expedicao  numeric(10) PRIMARY KEY,
  sequencial_item_pedido numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido(sequencial_item_pedido) ON DELETE CASCADE,
  data_inicial           oracle.date,
  data_final             oracle.date,
  quantidade             numeric(15,3),
  usuario_criacao        varchar(30),
  automatico             numeric(1) DEFAULT 0,
  numero_lote            varchar(30),
  criterio               varchar(1)
);
CREATE INDEX criterio_expedicao_item ON kovra_ven.criterio_expedicao (sequencial_item_pedido);
