\ir ../../../../../chave.psql
\ir ../../../../invoicing/pedidos/pedidos.sql
