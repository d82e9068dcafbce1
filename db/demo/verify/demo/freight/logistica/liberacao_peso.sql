SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.entidade_email LIMIT 1) r;
