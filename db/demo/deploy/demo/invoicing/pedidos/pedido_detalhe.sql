\ir ../../../../../chave.psql
\ir ../../../../invoicing/pedidos/pedido_detalhe.sql
