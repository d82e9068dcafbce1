SELECT 1 / COUNT(*) FROM kovra_fis.ncm_oficial WHERE codigo_ncm = '02013000';
SELECT 1 / (CASE WHEN has_table_privilege('kovra_cadastro', 'kovra_mat.fornecedor', 'INSERT') THEN 1 ELSE 0 END);
SELECT kovra.segredo_gravado('kovra_nfe.parametros.senha_certificado', 1) WHERE false;
