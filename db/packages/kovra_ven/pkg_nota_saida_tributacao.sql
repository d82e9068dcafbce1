-- Stand-in of KOVRA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(note): the taxes of every item of the
-- note, worked out anew (a second run replaces the first's, as the note form runs it on
-- "Nova Nota", "Detalhes" and leaving); a note without items (or key 0) is left as it is.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.tributacao"(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE it record;
BEGIN
  DELETE FROM kovra_fis.tributacao_saida
   WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM kovra_ven.item_saida_produto
                                    WHERE sequencial_nota_saida = p_sequencial_nota_saida);
  FOR it IN SELECT id_item_saida_produto FROM kovra_ven.item_saida_produto
             WHERE sequencial_nota_saida = p_sequencial_nota_saida ORDER BY id_item_saida_produto LOOP
    PERFORM kovra_fis.tributacao(it.id_item_saida_produto);
  END LOOP;
END $$;
