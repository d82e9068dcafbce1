\ir ../../../../chave.psql
\ir ../../../edoc/edoc.sql
