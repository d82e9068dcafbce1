\ir ../../../../../chave.psql
\ir ../../../../freight/fretes/multicte.sql
