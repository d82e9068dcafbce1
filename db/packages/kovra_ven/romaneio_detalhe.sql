-- Stand-ins the load-list detail form calls: gross weight of an item, the customer's
-- credit figures, the replicated credit refresh and the item totals from its boxes.

-- PESO_BRUTO_PRODUTO: net weight plus the packaging of every box.
CREATE OR REPLACE FUNCTION kovra_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
    p_quantidade_peca numeric, p_quantidade_caixa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(p_peso, 0) + coalesce(p_quantidade_caixa, 0) * coalesce(
           (SELECT e.peso FROM kovra_ven.produto p JOIN kovra_ven.embalagem e ON e.sequencial_embalagem = p.sequencial_embalagem
             WHERE p.sequencial_produto = p_sequencial_produto), 0)
$$;

-- PKG_CLIENTE.LIMITE_CREDITO: the customer's granted credit.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cliente.limite_credito"(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(limite_credito, 0) FROM kovra_fin.cliente WHERE codigo_cliente = p_codigo_cliente $$;

-- PKG_CLIENTE.VALOR_DEBITO: receivable titles of the customer (the stand-in keeps no payments).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cliente.valor_debito"(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor), 0) FROM kovra_fin.titulo_receber WHERE codigo_cliente = p_codigo_cliente
$$;

-- PKG_CLIENTE.PEDIDOS_PENDENTES: orders not yet invoiced, at their closing or ordered value.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cliente.pedidos_pendentes"(p_codigo_cliente numeric, p_a numeric, p_b numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(round(coalesce(nullif(ip.quantidade_peso, 0), ip.quantidade, 0) * coalesce(ip.valor_unitario, 0), 2)), 0)
    FROM kovra_ven.pedido p JOIN kovra_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
   WHERE p.codigo_cliente = p_codigo_cliente AND p.situacao IN ('A', 'E')
$$;

-- ATUALIZA_HIST_CREDITO_CLIENTE: writes a history row from the current figures and answers 1.
CREATE OR REPLACE PROCEDURE kovra_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, INOUT p_atualizou numeric,
    p_empresa_local numeric)
LANGUAGE plpgsql AS $$
DECLARE credito numeric; debito numeric; pendente numeric;
BEGIN
  credito := kovra_fin."pkg_cliente.limite_credito"(p_codigo_cliente);
  debito := kovra_fin."pkg_cliente.valor_debito"(p_codigo_cliente);
  pendente := kovra_fin."pkg_cliente.pedidos_pendentes"(p_codigo_cliente, 0, 0);
  INSERT INTO kovra_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao,
      valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel,
      observacao_atualizacao, situacao_atualizacao)
  VALUES (nextval('kovra_ven.sq_historico_limite_credito_rpl'), p_codigo_cliente, oracle.sysdate(), credito, debito,
      pendente, debito + pendente, credito - debito - pendente, 'ATUALIZADO', 1);
  p_atualizou := 1;
END $$;

-- PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO: the item's quantity and weights from its boxes.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido_lote.atualiza_item_pedido"(p_sequencial_item_pedido numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_ven.item_pedido i
     SET quantidade_expedido = l.quantidade, quantidade_faturar = l.quantidade,
         quantidade_peso = l.peso, quantidade_peso_bruto = l.peso + l.embalagem
    FROM (SELECT coalesce(sum(quantidade), 0) quantidade, coalesce(sum(peso), 0) peso,
                 coalesce(sum(peso_embalagem), 0) embalagem
            FROM kovra_ven.item_pedido_lote WHERE sequencial_item_pedido = p_sequencial_item_pedido) l
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido
     AND EXISTS (SELECT 1 FROM kovra_ven.item_pedido_lote WHERE sequencial_item_pedido = p_sequencial_item_pedido);
END $$;
