SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.conta_contabil LIMIT 1) r;
