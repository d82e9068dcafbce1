\ir ../../../../demo/invoicing/pedidos/pedido_faturado.sql
