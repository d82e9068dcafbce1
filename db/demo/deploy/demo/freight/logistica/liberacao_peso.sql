\ir ../../../../../chave.psql
\ir ../../../../freight/logistica/liberacao_peso.sql
