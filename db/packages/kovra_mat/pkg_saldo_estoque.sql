-- Stand-in of the pipelined KOVRA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL: per product of
-- the material, the boxes in the warehouse (0: any warehouse) that no invoice has taken yet.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_saldo_estoque.ppl_saldo_disponivel"(
  p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp)
RETURNS TABLE (sequencial_produto numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
LANGUAGE sql STABLE AS $$
  SELECT p.sequencial_produto, count(*)::numeric, coalesce(sum(l.peso), 0)
    FROM kovra_ven.produto p
    JOIN kovra_ven.item_pedido_lote l ON l.sequencial_produto = p.sequencial_produto
   WHERE p.codigo_material = p_codigo_material
     AND (p_codigo_almoxarifado = 0 OR l.codigo_almoxarifado = p_codigo_almoxarifado)
     AND l.id_item_saida_produto IS NULL
   GROUP BY p.sequencial_produto
$$;
