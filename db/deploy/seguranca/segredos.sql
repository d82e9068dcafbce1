\ir ../../seguranca/segredos.sql
