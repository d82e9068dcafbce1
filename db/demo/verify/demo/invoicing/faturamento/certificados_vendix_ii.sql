SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.produto LIMIT 1) r;
