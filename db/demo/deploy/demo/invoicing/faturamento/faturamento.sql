\ir ../../../../../chave.psql
\ir ../../../../invoicing/faturamento/faturamento.sql
