SELECT 1 / count(*) FROM (SELECT FROM kovra_nfe.parametros LIMIT 1) r;
