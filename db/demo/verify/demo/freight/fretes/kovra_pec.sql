SELECT 1 / count(*) FROM (SELECT FROM kovra_pec.categoria_pesagem LIMIT 1) r;
