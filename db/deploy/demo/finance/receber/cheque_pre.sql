\ir ../../../../chave.psql
\ir ../../../../demo/finance/receber/cheque_pre.sql
