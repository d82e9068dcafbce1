SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.estado LIMIT 1) r;
