-- Stand-in of KOVRA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(load list [, order]): removes the
-- invoiced notes of the load list (given an order, only that order's notes, and given none, only
-- the notes without an order: a ticked note never takes the others of its load list along)
-- with their items, weighings, taxes, receivable titles and NF-e rows, frees the batches their
-- items had taken and returns the orders to approved ('A') without billing date. All or
-- nothing: the caller's transaction holds it.
DROP FUNCTION IF EXISTS kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric, numeric);
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.desfaz_notas"(p_seq_romaneio numeric, p_sequencial_pedido numeric,
                                                                   p_todas boolean)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_notas numeric[]; v_pedidos numeric[];
BEGIN
  SELECT array_agg(sequencial_nota_saida), array_agg(DISTINCT sequencial_pedido) INTO v_notas, v_pedidos
    FROM kovra_mat.nota_saida
   WHERE sequencial_romaneio = p_seq_romaneio AND coalesce(origem, 'A') <> 'M'
     AND (p_todas OR sequencial_pedido IS NOT DISTINCT FROM p_sequencial_pedido);
  IF v_notas IS NULL THEN RETURN; END IF;
  UPDATE kovra_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL
   WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM kovra_ven.item_saida_produto
                                    WHERE sequencial_nota_saida = ANY (v_notas));
  DELETE FROM kovra_ven.item_saida_produto_lote
   WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM kovra_ven.item_saida_produto
                                    WHERE sequencial_nota_saida = ANY (v_notas));
  DELETE FROM kovra_fis.tributacao_saida
   WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM kovra_ven.item_saida_produto
                                    WHERE sequencial_nota_saida = ANY (v_notas));
  DELETE FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM kovra_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM kovra_fin.titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM kovra_nfe.nota_fiscal WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_notas);
  UPDATE kovra_ven.pedido SET situacao = 'A', data_faturamento = NULL WHERE sequencial_pedido = ANY (v_pedidos);
END $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.desfazer_faturamento"(p_seq_romaneio numeric) RETURNS void
LANGUAGE sql AS $$ SELECT kovra_ven."pkg_nota_saida.desfaz_notas"(p_seq_romaneio, NULL, true) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.desfazer_faturamento"(p_seq_romaneio numeric, p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven."pkg_nota_saida.desfaz_notas"(p_seq_romaneio, p_sequencial_pedido, false) $$;
