\ir ../../../../../chave.psql
\ir ../../../../finance/pagar/titulo_pagar.sql
