-- Stand-in of KOVRA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE: one batch of quantity 0 for each
-- product of the material, on the item; the clerk completes them on the batch tab.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_lote_validade.gera_lote_validade"(p_sequencial_item_entrada numeric,
    p_codigo_material numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)
  SELECT nextval('kovra_mat.sq_lote_validade'), p_sequencial_item_entrada, p.sequencial_produto, 0
    FROM kovra_ven.produto p WHERE p.codigo_material = p_codigo_material ORDER BY p.sequencial_produto;
$$;

-- Stand-in of KOVRA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA: a product's quantity
-- in its material's unit: a box product (in another unit than its material's) holds
-- QUANTIDADE_CAIXA of it; a product in the material's own unit is counted as it is.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_conta_corrente_produto.quantidade_convertida"(p_sequencial_produto numeric,
    p_quantidade numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(p_quantidade, 0) * CASE WHEN p.codigo_unidade_medida IS DISTINCT FROM m.codigo_unidade_medida
                                          THEN coalesce(nullif(p.quantidade_caixa, 0), 1) ELSE 1 END
    FROM kovra_ven.produto p JOIN kovra_mat.material m ON m.codigo_material = p.codigo_material
   WHERE p.sequencial_produto = p_sequencial_produto;
$$;
