\ir ../../../../chave.psql
\ir ../../../../demo/freight/fretes/multicte.sql
