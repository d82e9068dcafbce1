\ir ../../../../demo/invoicing/pedidos/pedido_detalhe.sql
