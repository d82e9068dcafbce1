-- PKG_ITEM_PEDIDO_LOTE.VOLUMES: the boxes an order item was shipped in, as the
-- delivery order prints them ("3 CX" per packaging).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido_lote.volumes"(p_sequencial_item_pedido numeric, p_material numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(v.caixas || ' ' || v.embalagem, ' / ' ORDER BY v.embalagem)
    FROM (SELECT count(*) caixas, coalesce(e.descricao, 'VOL') embalagem
            FROM kovra_ven.item_pedido_lote l
            JOIN kovra_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
            JOIN kovra_ven.produto p ON p.sequencial_produto = i.sequencial_produto
            LEFT JOIN kovra_ven.embalagem e ON e.sequencial_embalagem = p.sequencial_embalagem
           WHERE l.sequencial_item_pedido = p_sequencial_item_pedido
           GROUP BY coalesce(e.descricao, 'VOL')) v
$$;
