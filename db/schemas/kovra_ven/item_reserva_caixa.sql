CREATE SEQUENCE kovra_ven.sq_item_reserva_caixa;
CREATE TABLE kovra_ven.item_reserva_caixa (
  id_item_reserva_caixa     numeric(12) DEFAULT nextval('kovra_ven.sq_item_reserva_caixa'::regclass) PRIMARY KEY,
  sequencial_item_pedido    numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido(sequencial_item_pedido) ON DELETE CASCADE,
  id_lote_entrada           numeric(12) NOT NULL,
  data_reserva              oracle.date,
  usuario_reserva           varchar(30),
  id_lote_separacao_leitura numeric(12),
  data_cancelamento         oracle.date,
  usuario_cancelamento      varchar(30)
);
CREATE INDEX item_reserva_caixa_item ON kovra_ven.item_reserva_caixa (sequencial_item_pedido);
CREATE UNIQUE INDEX item_reserva_caixa_viva ON kovra_ven.item_reserva_caixa (id_lote_entrada) WHERE (data_cancelamento IS NULL);
