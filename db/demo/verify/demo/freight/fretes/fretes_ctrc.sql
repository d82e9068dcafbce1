SELECT 1 / count(*) FROM (SELECT FROM kovra_pec.preco_frete LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
