SELECT 1 / count(*) FROM (SELECT FROM kovra.processo_notificacao LIMIT 1) r;
