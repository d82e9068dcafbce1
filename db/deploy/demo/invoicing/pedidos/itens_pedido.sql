-- Demo rows of invoicing/pedidos, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/pedidos/itens_pedido.sql
\ir ../../../../demo/invoicing/pedidos/itens_pedido_expedicao.sql
