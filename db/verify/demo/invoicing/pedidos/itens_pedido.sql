SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.material LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.camara LIMIT 1) r;
