\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/liberacao_peso.sql
