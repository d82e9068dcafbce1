SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.categoria_pedido LIMIT 1) r;
