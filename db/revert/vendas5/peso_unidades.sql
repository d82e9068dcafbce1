-- The earlier body of kovra_ven.calcula_peso_itens_pedido is in git; the revert leaves the
-- routine as this change left it.
SELECT 1;
