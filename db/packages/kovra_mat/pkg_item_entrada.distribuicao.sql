-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC: moves an item's financial
-- distribution from its old to its new share of the note's discount and expenses. The
-- distribution itself belongs to the payables; here the move is recorded in
-- KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA, its argument the item.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.atualizar_distribuicao_financ"(
    p_sequencial_item_entrada numeric, p_old_desconto_nota numeric, p_old_despesas_acessorias numeric,
    p_new_desconto_nota numeric, p_new_despesas_acessorias numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('ATUALIZAR_DISTRIBUICAO_FINANC', p_sequencial_item_entrada);
$$;
