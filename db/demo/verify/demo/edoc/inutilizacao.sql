SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.inutilizacao_nfe LIMIT 1) r;
