SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.embalagem LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.romaneio LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.layout_imp_registro LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra.processo_notificacao LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.tipo_operacao_transp LIMIT 1) r;
