SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cidade LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cidade LIMIT 1) r;
SELECT 1;
