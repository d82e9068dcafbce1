-- The earlier body of KOVRA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO (the returned quantity
-- replaced, no check against the shipment) is in git; deploying the plan up to @v1 again
-- makes it.
SELECT 1;
