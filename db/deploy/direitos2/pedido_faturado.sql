-- An invoiced order's client and items fixed.
\ir ../../seguranca/pedido_faturado.sql
