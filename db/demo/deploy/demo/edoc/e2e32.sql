\ir ../../../../chave.psql
\ir ../../../edoc/e2e32.sql
