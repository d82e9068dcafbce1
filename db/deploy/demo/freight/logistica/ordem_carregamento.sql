\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/ordem_carregamento.sql
