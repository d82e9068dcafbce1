SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida LIMIT 1) r;
