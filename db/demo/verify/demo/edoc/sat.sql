SELECT 1 / count(*) FROM (SELECT FROM kovra_pdv.pdv LIMIT 1) r;
