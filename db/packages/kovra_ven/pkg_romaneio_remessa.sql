-- Stand-ins of the warehouse return-file checks and their application to a load list.

-- PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA: one line of the file (p_valida_totais 0) or the
-- totals of one order and product (1). A line naming an order outside the load list or
-- a product that is no item of its order is a mandatory inconsistency ('O'); totals
-- that differ from what was expedited are alerts ('A'). The first line clears what an
-- earlier check of the load list left.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_romaneio.valida_arquivo_remessa"(p_sequencial_romaneio numeric,
    p_sequencial_pedido numeric, p_quantidade_caracteres numeric, p_codigo_produto varchar, p_quantidade numeric,
    p_peso numeric, p_codigo_barras varchar, p_linha numeric, p_quantidade_expedido numeric, p_quantidade_peso numeric,
    p_quantidade_nota numeric, p_peso_nota numeric, p_valida_totais numeric, p_valida_total_geral numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  item record;
  total record;
  anota text;
BEGIN
  IF coalesce(p_valida_totais, 0) = 0 THEN
    IF p_linha = 1 THEN
      DELETE FROM kovra_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM kovra_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido
                      AND sequencial_romaneio = p_sequencial_romaneio) THEN
      anota := 'O|Linha ' || p_linha || ': o pedido ' || coalesce(p_sequencial_pedido::text, '') || ' não pertence ao romaneio.';
    ELSIF NOT EXISTS (SELECT 1 FROM kovra_ven.item_pedido ip JOIN kovra_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
                       WHERE ip.sequencial_pedido = p_sequencial_pedido AND pr.codigo_produto = p_codigo_produto) THEN
      anota := 'O|Linha ' || p_linha || ': o produto ' || coalesce(p_codigo_produto, '') || ' não é item do pedido '
               || p_sequencial_pedido || '.';
    END IF;
  ELSE
    SELECT coalesce(sum(ip.quantidade_expedido), 0) quantidade, coalesce(sum(ip.quantidade_peso), 0) peso INTO item
      FROM kovra_ven.item_pedido ip JOIN kovra_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
     WHERE ip.sequencial_pedido = p_sequencial_pedido AND pr.codigo_produto = p_codigo_produto;
    IF item.quantidade <> coalesce(p_quantidade_expedido, 0) OR item.peso <> coalesce(p_quantidade_peso, 0) THEN
      anota := 'A|Pedido ' || p_sequencial_pedido || ', produto ' || p_codigo_produto || ': recebido ' || p_quantidade_expedido
               || ' / ' || p_quantidade_peso || ' kg, expedido ' || item.quantidade || ' / ' || item.peso || ' kg.';
    END IF;
    IF anota IS NOT NULL THEN
      INSERT INTO kovra_ven.romaneio_divergencia (id_romaneio_divergencia, sequencial_romaneio, tipo, descricao)
      VALUES (nextval('kovra_ven.sq_romaneio_divergencia'), p_sequencial_romaneio, split_part(anota, '|', 1),
              substr(anota, 3));
      anota := NULL;
    END IF;
    IF coalesce(p_valida_total_geral, 0) = 1 THEN
      SELECT coalesce(sum(ip.quantidade_peso), 0) peso INTO total
        FROM kovra_ven.item_pedido ip JOIN kovra_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
       WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A';
      IF total.peso <> (SELECT coalesce(sum(peso), 0) FROM kovra_ven.temp_remessa_armazenagem) THEN
        anota := 'A|Peso total recebido ' || (SELECT coalesce(sum(peso), 0) FROM kovra_ven.temp_remessa_armazenagem)
                 || ' kg difere do expedido ' || total.peso || ' kg.';
      END IF;
    END IF;
  END IF;
  IF anota IS NOT NULL THEN
    INSERT INTO kovra_ven.romaneio_divergencia (id_romaneio_divergencia, sequencial_romaneio, tipo, descricao)
    VALUES (nextval('kovra_ven.sq_romaneio_divergencia'), p_sequencial_romaneio, split_part(anota, '|', 1), substr(anota, 3));
  END IF;
END $$;

-- PKG_ROMANEIO.IMPORTACAO_REMESSA: every line of the checked file becomes a box of its
-- order's item.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_romaneio.importacao_remessa"(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,
      data_producao, sequencial_produto, quantidade, data_movimentacao, sequencial_pedido, remessa_armazem)
  SELECT nextval('kovra_ven.sq_item_pedido_lote'), ip.sequencial_item_pedido, t.codigo_barras, t.peso,
         substr(t.codigo_barras, 1, 20), NULL, ip.sequencial_produto, t.quantidade, oracle.sysdate(), ip.sequencial_pedido, 1
    FROM kovra_ven.temp_remessa_armazenagem t
    JOIN kovra_ven.pedido p ON p.sequencial_pedido::text = t.sequencial_pedido AND p.sequencial_romaneio = p_sequencial_romaneio
    JOIN LATERAL (SELECT i.sequencial_item_pedido, i.sequencial_produto, i.sequencial_pedido
                    FROM kovra_ven.item_pedido i JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                   WHERE i.sequencial_pedido = p.sequencial_pedido AND pr.codigo_produto = t.codigo_produto
                   ORDER BY i.sequencial_item_pedido LIMIT 1) ip ON true
   ORDER BY t.ordem
$$;

-- PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA: the boxes, the inconsistencies and the file go.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_romaneio.desfazer_importacao_remessa"(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE sql AS $$
  DELETE FROM kovra_ven.item_pedido_lote l USING kovra_ven.pedido p
   WHERE p.sequencial_pedido = l.sequencial_pedido AND p.sequencial_romaneio = p_sequencial_romaneio AND l.remessa_armazem = 1;
  DELETE FROM kovra_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
  UPDATE kovra_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = p_sequencial_romaneio;
$$;
