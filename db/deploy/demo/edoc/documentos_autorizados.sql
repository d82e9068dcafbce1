\ir ../../../demo/edoc/documentos_autorizados.sql
