SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.unidade_medida LIMIT 1) r;
