-- Demo rows of invoicing/pedidos, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/pedidos/liberacao_preco.sql
\ir ../../../../demo/invoicing/pedidos/pedido_distribuicao.sql
