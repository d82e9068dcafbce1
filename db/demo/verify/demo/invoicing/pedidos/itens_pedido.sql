SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.material LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.camara LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.produto LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.produto LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.composicao_certificado LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cliente LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.faixa_liberacao_preco LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.entidade LIMIT 1) r;
