SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.faixa_liberacao_preco LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.entidade LIMIT 1) r;
