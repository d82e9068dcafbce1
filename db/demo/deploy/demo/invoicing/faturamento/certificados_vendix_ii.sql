\ir ../../../../../chave.psql
\ir ../../../../invoicing/faturamento/certificados_vendix_ii.sql
