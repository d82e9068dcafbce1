\ir ../../seguranca/vinculo.sql
