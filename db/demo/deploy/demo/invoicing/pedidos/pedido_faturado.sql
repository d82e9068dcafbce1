\ir ../../../../invoicing/pedidos/pedido_faturado.sql
