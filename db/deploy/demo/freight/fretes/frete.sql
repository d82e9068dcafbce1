\ir ../../../../chave.psql
\ir ../../../../demo/freight/fretes/frete.sql
