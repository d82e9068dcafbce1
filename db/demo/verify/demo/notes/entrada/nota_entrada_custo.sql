SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.conta_contabil LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.entidade LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.categoria_nota_entrada LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.entidade LIMIT 1) r;
