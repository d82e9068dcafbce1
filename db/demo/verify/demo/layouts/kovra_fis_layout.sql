SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.layout_nota_fiscal LIMIT 1) r;
