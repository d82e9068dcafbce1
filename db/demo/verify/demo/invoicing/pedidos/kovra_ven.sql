SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.entidade LIMIT 1) r;
