\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/rastreabilidade.sql
