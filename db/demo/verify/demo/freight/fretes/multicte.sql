SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.integracao_api LIMIT 1) r;
