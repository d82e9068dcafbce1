-- Price changes of an item and whether they were released; distribution of a platform order.
CREATE TABLE kovra_ven.item_pedido_log (
  id_item_pedido_log     numeric(10) PRIMARY KEY,
  sequencial_item_pedido numeric(10) NOT NULL,
  liberacao              numeric(1) DEFAULT 0   -- 1 released, 0 awaiting release
);
