SELECT 1 / count(*) FROM (SELECT FROM kovra_pdv.cliente LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_pdv.natureza_operacao LIMIT 1) r;
