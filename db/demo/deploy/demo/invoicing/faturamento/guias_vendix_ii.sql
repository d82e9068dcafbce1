\ir ../../../../../chave.psql
\ir ../../../../invoicing/faturamento/guias_vendix_ii.sql
