SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.romaneio LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_nfe.edoc_layout_duplicata LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cidade LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.layout_arquivo_exp_rec LIMIT 1) r;
