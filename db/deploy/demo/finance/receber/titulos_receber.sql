\ir ../../../../chave.psql
\ir ../../../../demo/finance/receber/titulos_receber.sql
