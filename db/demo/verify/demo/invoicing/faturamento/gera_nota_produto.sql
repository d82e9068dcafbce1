SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.condicao_situacao LIMIT 1) r;
