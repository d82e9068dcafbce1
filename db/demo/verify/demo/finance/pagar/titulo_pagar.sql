SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.parametros LIMIT 1) r;
