SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cliente LIMIT 1) r;
