SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.banco LIMIT 1) r;
