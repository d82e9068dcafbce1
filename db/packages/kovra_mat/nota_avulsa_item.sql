-- Stand-in of KOVRA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE: what of a material a
-- remittance note's NF-e items carry and neither the export links (the given one left out)
-- nor the export orders have taken.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_saida.saldo_produto_ns_exp_lote"(
    p_sequencial_nota_saida numeric, p_codigo_material numeric, p_id_item_nota_exportacao numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(i.quantidade) FROM kovra_mat.nota_saida n
                     JOIN kovra_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
                    WHERE n.sequencial_nota_saida = p_sequencial_nota_saida AND i.codigo_material = p_codigo_material), 0)
       - coalesce((SELECT sum(e.quantidade_exportada) FROM kovra_mat.item_nota_exportacao e
                    WHERE e.sequencial_nota_saida = p_sequencial_nota_saida AND e.codigo_material = p_codigo_material
                      AND e.id_item_nota_exportacao <> coalesce(p_id_item_nota_exportacao, 0)), 0)
       - coalesce((SELECT sum(o.quantidade_exportada) FROM kovra_ven.item_pedido_exportacao o
                    WHERE o.sequencial_nota_saida = p_sequencial_nota_saida AND o.codigo_material = p_codigo_material), 0)
$$;
