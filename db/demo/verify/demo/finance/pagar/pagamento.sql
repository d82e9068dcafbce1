SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.tipo_analise_credito LIMIT 1) r;
