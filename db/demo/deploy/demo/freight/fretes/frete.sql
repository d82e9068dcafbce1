\ir ../../../../../chave.psql
\ir ../../../../freight/fretes/frete.sql
