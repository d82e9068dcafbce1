-- Stand-in of KOVRA_VEN.PKG_DEVOLUCAO_PEDIDO: the return of an order and what it writes on
-- the returned order's items.

-- INCLUI_DEVOLUCAO: a new return of the order; its key comes back. The order must exist.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_devolucao_pedido.inclui_devolucao"(
    p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_codigo_motivo_devolucao numeric,
    p_tipo_devolucao varchar, p_sequencial_pedido_abatimento numeric, OUT p_id_devolucao_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido) THEN
    RAISE EXCEPTION 'ORA-20120: Pedido % não encontrado para a devolução.', p_sequencial_pedido;
  END IF;
  IF coalesce(p_tipo_devolucao, '') NOT IN ('D', 'R', 'B', 'Q', 'O') THEN
    RAISE EXCEPTION 'ORA-20121: Tipo de devolução % inválido.', p_tipo_devolucao;
  END IF;
  p_id_devolucao_pedido := nextval('kovra_ven.sq_devolucao_pedido');
  INSERT INTO kovra_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
      codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento)
  VALUES (p_id_devolucao_pedido, p_sequencial_pedido, p_sequencial_nota_saida, p_codigo_motivo_devolucao,
      p_tipo_devolucao, p_sequencial_pedido_abatimento);
END $$;

-- ATUALIZA_PEDIDO: the returned quantity (added to what earlier returns took back), discount,
-- reason and kind on the order's items of the product; the return must be the order's and the
-- product on it, and the returns of a note never take back more than the note shipped of it.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_devolucao_pedido.atualiza_pedido"(
    p_id_devolucao_pedido numeric, p_sequencial_pedido numeric, p_codigo_motivo_devolucao numeric,
    p_sequencial_produto numeric, p_tipo_devolucao varchar, p_desconto numeric, p_quantidade_devolvida numeric,
    p_sequencial_pedido_abatimento numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE v_nota numeric; v_expedido numeric; v_devolvido numeric;
BEGIN
  -- Without a return or an order there is nothing to update.
  IF p_id_devolucao_pedido IS NULL OR p_sequencial_pedido IS NULL THEN
    RETURN;
  END IF;
  SELECT sequencial_nota_saida INTO v_nota FROM kovra_ven.devolucao_pedido
   WHERE id_devolucao_pedido = p_id_devolucao_pedido AND sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20122: Devolução % não pertence ao pedido %.', p_id_devolucao_pedido, p_sequencial_pedido;
  END IF;
  UPDATE kovra_ven.item_pedido
     SET quantidade_devolvida = coalesce(quantidade_devolvida, 0) + coalesce(p_quantidade_devolvida, 0),
         desconto = coalesce(p_desconto, 0),
         codigo_motivo_devolucao = p_codigo_motivo_devolucao, tipo_devolucao = p_tipo_devolucao,
         id_devolucao_pedido = p_id_devolucao_pedido
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_produto = p_sequencial_produto;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20123: Produto % não pertence ao pedido %.', p_sequencial_produto, p_sequencial_pedido;
  END IF;
  SELECT max(quantidade_devolvida) INTO v_devolvido FROM kovra_ven.item_pedido
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_produto = p_sequencial_produto;
  SELECT sum(CASE WHEN coalesce(ip.tipo_unidade_medida, 'P') = 'U' THEN i.quantidade ELSE i.peso END)
    INTO v_expedido
    FROM kovra_ven.item_saida_produto i LEFT JOIN kovra_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
   WHERE i.sequencial_nota_saida = v_nota AND i.sequencial_produto = p_sequencial_produto;
  IF v_expedido IS NOT NULL AND v_devolvido > v_expedido + 0.00005 THEN
    RAISE EXCEPTION 'ORA-20124: A devolução do produto % ultrapassa o expedido na nota (devolvido %, expedido %).',
      (SELECT codigo_produto FROM kovra_ven.produto WHERE sequencial_produto = p_sequencial_produto),
      translate(to_char(v_devolvido, 'FM999,999,990.000'), ',.', '.,'),
      translate(to_char(v_expedido, 'FM999,999,990.000'), ',.', '.,');
  END IF;
END $$;

-- NOTAS_PEDIDO: the numbers of the order's outbound notes, in order, separated by commas.
CREATE OR REPLACE FUNCTION kovra_ven.notas_pedido(p_sequencial_pedido numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(nota_saida::text, ', ' ORDER BY nota_saida)::varchar FROM kovra_mat.nota_saida
   WHERE sequencial_pedido = p_sequencial_pedido
$$;
