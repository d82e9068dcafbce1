\ir ../../../edoc/documentos_autorizados.sql
