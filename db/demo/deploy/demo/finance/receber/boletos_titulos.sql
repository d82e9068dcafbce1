\ir ../../../../../chave.psql
\ir ../../../../finance/receber/boletos_titulos.sql
