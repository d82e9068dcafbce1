SELECT 1 / count(*) FROM (SELECT FROM kovra_rh.funcionario LIMIT 1) r;
