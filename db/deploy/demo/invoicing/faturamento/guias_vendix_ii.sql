\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/faturamento/guias_vendix_ii.sql
