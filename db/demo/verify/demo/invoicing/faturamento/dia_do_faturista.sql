SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.item_pedido LIMIT 1) r;
