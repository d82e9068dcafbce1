SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.parcela_condicao LIMIT 1) r;
