\ir ../../../../chave.psql
\ir ../../../layouts/modelos.sql
