SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.agencia LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cidade LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.banco LIMIT 1) r;
