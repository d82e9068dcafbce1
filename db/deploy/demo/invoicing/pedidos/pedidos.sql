\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/pedidos/pedidos.sql
