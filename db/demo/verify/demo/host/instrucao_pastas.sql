SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.instrucao_cobranca LIMIT 1) r;
