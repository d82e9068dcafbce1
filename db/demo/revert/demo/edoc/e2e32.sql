-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.expedicao_leitura, kovra_ven.entidade_email, kovra.auto_texto, kovra.processo_notificacao CASCADE;
