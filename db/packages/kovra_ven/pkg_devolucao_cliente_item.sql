-- Stand-in of KOVRA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.

-- NUMERO_LOTE: the batch numbers of a returned item, joined by ", "; none: NULL.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_devolucao_cliente_item.numero_lote"(p_id_devolucao_cliente_item numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(numero_lote, ', ' ORDER BY numero_lote)
    FROM kovra_ven.devolucao_cliente_item_lote
   WHERE id_devolucao_cliente_item = p_id_devolucao_cliente_item AND numero_lote IS NOT NULL
$$;
