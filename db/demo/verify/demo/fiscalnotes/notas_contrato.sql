SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cep LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida_sequencia LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.fornecedor LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.categoria_pedido LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_nfe.nota_fiscal_cce LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.romaneio LIMIT 1) r;
