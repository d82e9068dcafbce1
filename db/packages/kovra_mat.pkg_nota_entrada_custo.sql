-- Stand-in of KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE: the cost distribution of a freight note.
-- The call is recorded in KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada_custo.gera_custo_nota_frete"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_CUSTO_NOTA_FRETE', p_sequencial_nota_entrada);
$$;
