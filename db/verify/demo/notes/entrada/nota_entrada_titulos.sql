SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.fornecedor LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.parametro_imp_ent_icms LIMIT 1) r;
