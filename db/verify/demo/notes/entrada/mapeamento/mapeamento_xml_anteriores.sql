SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.categoria_nota_entrada LIMIT 1) r;
