SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.situacao_tributaria_ipi LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.fornecedor LIMIT 1) r;
