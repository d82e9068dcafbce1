DELETE FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70031;
DELETE FROM kovra_ven.pedido WHERE sequencial_pedido = 70031;
UPDATE kovra_ven.parametros SET corte_automatico_pedido = 0 WHERE codigo_empresa = 3;
