CREATE SEQUENCE kovra_ven.sq_item_pedido_expedir START WITH 21600;
