SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida_sequencia LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.tipo_faturamento LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_rh.funcionario LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida_sequencia LIMIT 1) r;
