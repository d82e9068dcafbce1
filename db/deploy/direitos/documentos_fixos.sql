\ir ../../seguranca/documentos_fixos.sql
