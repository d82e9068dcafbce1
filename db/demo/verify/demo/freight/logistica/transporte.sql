SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cep LIMIT 1) r;
