\ir ../../../../../chave.psql
\ir ../../../../finance/receber/cheque_pre.sql
