\ir ../../seguranca/documentos.sql
