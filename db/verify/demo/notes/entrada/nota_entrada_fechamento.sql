SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.ordem_compra LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.base_credito_cfop LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.situacao_tributaria_pis_cofins LIMIT 1) r;
