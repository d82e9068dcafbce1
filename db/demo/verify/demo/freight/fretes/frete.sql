SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.transportadora LIMIT 1) r;
