-- The index and the totals' routine dropped (the browser read them from a derived table before).
DROP INDEX IF EXISTS kovra_ven.pedido_empresa_faturamento;
DROP FUNCTION IF EXISTS kovra_ven."pkg_item_pedido.totais_pedido"(numeric, numeric);
