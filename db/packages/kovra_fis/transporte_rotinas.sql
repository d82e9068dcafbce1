-- KOVRA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE: what is left of a CT-e order.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte_pedido.saldo_pedido_cte"(p_id_cte_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(valor_pedido, 0) - coalesce(valor_utilizado, 0)
                     FROM kovra_fis.cte_pedido WHERE id_cte_pedido = p_id_cte_pedido), 0)
$$;
