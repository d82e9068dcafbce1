\ir ../../../../chave.psql
\ir ../../../framework/kovra.sql
