-- Stand-in of KOVRA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM: the note's tax lines from its items.
-- The call is recorded in KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_TRIBUTACAO_ITEM', p_sequencial_nota_entrada);
$$;
