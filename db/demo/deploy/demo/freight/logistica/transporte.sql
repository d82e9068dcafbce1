\ir ../../../../../chave.psql
\ir ../../../../freight/logistica/transporte.sql
