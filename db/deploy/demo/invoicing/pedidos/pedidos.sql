\ir ../../../../demo/invoicing/pedidos/pedidos.sql
