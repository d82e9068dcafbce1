SELECT 1 / count(*) FROM (SELECT FROM kovra_nfe.nota_fiscal LIMIT 1) r;
