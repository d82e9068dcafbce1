\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/pedidos/pedido_detalhe.sql
