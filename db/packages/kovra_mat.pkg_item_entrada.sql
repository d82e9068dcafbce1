-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA: the note's items from its tax lines.
-- The call is recorded in KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.gera_item_entrada"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_ITEM_ENTRADA', p_sequencial_nota_entrada);
$$;
