\ir ../../../../chave.psql
\ir ../../../../demo/finance/pagar/titulo_pagar.sql
