SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.pedido LIMIT 1) r;
