-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.item_pedido CASCADE;
