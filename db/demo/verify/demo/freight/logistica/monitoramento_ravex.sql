SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.modalidade_frete LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.fornecedor LIMIT 1) r;
