-- KOVRA_MAT.COMPOSICAO_VIRTUAL: 1 when the material is sold as a virtual composition of
-- other products (a product whose composition rows exist without being packed as one).
CREATE OR REPLACE FUNCTION kovra_mat.composicao_virtual(p_codigo_material numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kovra_ven.produto p, kovra_ven.composicao c
                            WHERE p.codigo_material = p_codigo_material
                              AND c.sequencial_produto = p.sequencial_produto
                              AND coalesce(p.romaneio_composicao, 0) = 0) THEN 1 ELSE 0 END::numeric;
$$;

-- PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO: the box's receiving-consistency rows
-- follow the item that now holds it.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido_lote.atualiza_consist_item_recepcao"(p_id_item_pedido_lote numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_ven.consistencia_item_recepcao c
     SET sequencial_item_pedido = l.sequencial_item_pedido, sequencial_pedido = i.sequencial_pedido
    FROM kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote AND i.sequencial_item_pedido = l.sequencial_item_pedido
     AND c.id_item_pedido_lote = l.id_item_pedido_lote;
END $$;
