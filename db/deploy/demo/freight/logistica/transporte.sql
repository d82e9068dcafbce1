\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/transporte.sql
