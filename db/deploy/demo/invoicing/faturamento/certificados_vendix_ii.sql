\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/faturamento/certificados_vendix_ii.sql
