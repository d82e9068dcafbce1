SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.tipo_imposto LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.categoria LIMIT 1) r;
