\ir ../../../../../chave.psql
\ir ../../../../finance/receber/titulos_receber.sql
