SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.setor_venda LIMIT 1) r;
