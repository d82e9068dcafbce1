\ir ../../../../chave.psql
\ir ../../../../demo/finance/receber/liquidacao.sql
