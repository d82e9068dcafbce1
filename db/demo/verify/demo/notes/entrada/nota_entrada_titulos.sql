SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.fornecedor LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.parametro_imp_ent_icms LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.categoria_nota_entrada LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.tipo_imposto LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.categoria LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.categoria_nota_entrada LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.conta_contabil LIMIT 1) r;
