SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
