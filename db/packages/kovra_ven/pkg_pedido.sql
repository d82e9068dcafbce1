-- Stand-in of KOVRA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(order, note, reprint): the note is
-- cancelled; with reprint 1 a copy of it, with its items, takes a new key, goes back to
-- 'G' and receives the note's receivable titles, so that it can be printed again. An order
-- left without a live note no longer stands invoiced: its billing date goes.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.cancelar_nota_saida"(p_sequencial_pedido numeric, p_sequencial_nota_saida numeric,
                                                                     p_reimprimir_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_nova numeric;
BEGIN
  UPDATE kovra_mat.nota_saida SET situacao = 'C'
   WHERE sequencial_nota_saida = p_sequencial_nota_saida AND sequencial_pedido IS NOT DISTINCT FROM p_sequencial_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20110: Nota de saída % não encontrada no pedido %.', p_sequencial_nota_saida, p_sequencial_pedido;
  END IF;
  IF p_reimprimir_nota = 1 THEN
    v_nova := nextval('kovra_mat.sq_nota_saida');
    CREATE TEMP TABLE IF NOT EXISTS nota_copia ON COMMIT DROP AS SELECT * FROM kovra_mat.nota_saida WITH NO DATA;
    DELETE FROM nota_copia;
    INSERT INTO nota_copia SELECT * FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
    UPDATE nota_copia SET sequencial_nota_saida = v_nova, situacao = 'G', id_nota_fiscal = NULL;
    INSERT INTO kovra_mat.nota_saida SELECT * FROM nota_copia;
    INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
        sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
    SELECT nextval('kovra_ven.sq_item_saida_produto'), v_nova, sequencial_item_pedido, sequencial_produto, quantidade,
           peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop
      FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = p_sequencial_nota_saida;
    UPDATE kovra_fin.relacionamento_titulo_receber SET sequencial_nota_saida = v_nova
     WHERE sequencial_nota_saida = p_sequencial_nota_saida;
    UPDATE kovra_fin.titulo_receber SET sequencial_nota_saida = v_nova WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  END IF;
  UPDATE kovra_ven.pedido p SET data_faturamento = NULL
   WHERE p.sequencial_pedido = p_sequencial_pedido
     AND NOT EXISTS (SELECT 1 FROM kovra_mat.nota_saida n
                      WHERE n.sequencial_pedido = p.sequencial_pedido AND n.situacao NOT IN ('C', 'R'));
END $$;
