SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.indice LIMIT 1) r;
