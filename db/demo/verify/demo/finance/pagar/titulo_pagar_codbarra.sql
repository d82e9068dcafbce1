SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.tipo_codbar LIMIT 1) r;
