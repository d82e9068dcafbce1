\ir ../../../../../chave.psql
\ir ../../../../freight/logistica/ordem_carregamento.sql
