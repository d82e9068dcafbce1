-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra.log_kovra, kovra.notificacao_anexo, kovra.notificacao, kovra.auto_texto, kovra.processo_notificacao, kovra.traducao_erro, kovra.preferencia_usuario, kovra.permissao_usuario, kovra.parameters, kovra.config_kovra CASCADE;
