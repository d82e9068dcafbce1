\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/faturamento/faturamento.sql
