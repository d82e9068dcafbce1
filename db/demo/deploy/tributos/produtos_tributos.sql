-- Demo rows: products with tax substitution and with IPI under the order's price table.
\ir ../../invoicing/pedidos/itens_pedido_tributos.sql
