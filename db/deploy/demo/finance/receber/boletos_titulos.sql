\ir ../../../../chave.psql
\ir ../../../../demo/finance/receber/boletos_titulos.sql
