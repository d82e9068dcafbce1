DROP TRIGGER protege_item_pedido_faturado ON kovra_ven.item_pedido;
DROP FUNCTION kovra_ven.protege_item_pedido_faturado();
DROP TRIGGER protege_pedido_faturado ON kovra_ven.pedido;
DROP FUNCTION kovra_ven.protege_pedido_faturado();
