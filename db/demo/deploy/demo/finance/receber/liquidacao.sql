\ir ../../../../../chave.psql
\ir ../../../../finance/receber/liquidacao.sql
