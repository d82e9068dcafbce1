-- The order browser: each listed order's item totals read for it alone, and the orders of a
-- period of invoicing indexed.
\ir ../../packages/kovra_ven/pedidos.sql
\ir ../../schemas/kovra_ven/indices/pedido.sql
