\ir ../../chave.psql
\ir ../../seguranca/segredos.sql
