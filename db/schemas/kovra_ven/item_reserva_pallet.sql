CREATE SEQUENCE kovra_ven.sq_item_reserva_pallet;
CREATE TABLE kovra_ven.item_reserva_pallet (
  id_item_reserva_pallet    numeric(12) DEFAULT nextval('kovra_ven.sq_item_reserva_pallet'::regclass) PRIMARY KEY,
  sequencial_item_pedido    numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido(sequencial_item_pedido) ON DELETE CASCADE,
  id_pallet                 numeric(12) NOT NULL,
  data_reserva              oracle.date,
  usuario_reserva           varchar(30),
  id_lote_separacao_leitura numeric(12),
  data_cancelamento         oracle.date,
  usuario_cancelamento      varchar(30),
  quantidade_reservada      numeric(15,3)
);
CREATE INDEX item_reserva_pallet_item ON kovra_ven.item_reserva_pallet (sequencial_item_pedido);
CREATE UNIQUE INDEX item_reserva_pallet_viva ON kovra_ven.item_reserva_pallet (id_pallet) WHERE (data_cancelamento IS NULL);
