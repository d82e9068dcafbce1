SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.marca_bem LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
