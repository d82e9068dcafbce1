-- Keys of packed batches (KOVRA_VEN.ITEM_PEDIDO_LOTE), also drawn across the database link.
CREATE SEQUENCE kovra_ven.sq_item_pedido_lote START 1000;
