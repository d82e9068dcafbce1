-- Stand-in of KOVRA_MAT.PKG_ITEM_NOTA_SERVICO.
-- SOMA_IPI_BASE_CALCULO_ICMS: 1 when the IPI of an item enters its ICMS base. Here the
-- order category decides (sales for use and consumption), whatever the customer and product.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_nota_servico.soma_ipi_base_calculo_icms"(
    p_sequencial_categoria_pedido numeric, p_codigo_cliente numeric,
    p_sequencial_produto numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT c.soma_ipi_base_icms
                     FROM kovra_ven.categoria_pedido c
                    WHERE c.sequencial_categoria_pedido = p_sequencial_categoria_pedido), 0)
$$;
