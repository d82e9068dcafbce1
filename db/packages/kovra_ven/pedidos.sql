-- Stand-ins of the order packages the sales-order browser and its dialogs call.

-- PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL: an item's value. A shipped item with a weighed
-- quantity is valued by its weight; a unit item sold by the kilo by its weight (average
-- stock weight, else the product's net weight); any other item by its quantity. Rounded to
-- the given decimals; the currency arguments are the national currency's here.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido.calcular_valor_total"(
    p_expedido numeric, p_tipo_unidade_medida varchar, p_quantidade_peso numeric, p_valor_unitario numeric,
    p_quantidade_expedido numeric, p_quantidade numeric, p_peso_medio_estoque numeric, p_codigo_unidade_peso varchar,
    p_codigo_unidade_medida varchar, p_peso_liquido numeric, p_codigo_pais numeric, p_codigo_indice numeric,
    p_moeda_estrangeira numeric, p_casas numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT round(coalesce(p_valor_unitario, 0) *
    CASE WHEN p_expedido = 1 AND coalesce(p_quantidade_peso, 0) > 0 THEN p_quantidade_peso
         WHEN p_tipo_unidade_medida = 'U' AND coalesce(p_codigo_unidade_peso, p_codigo_unidade_medida) = 'KG'
           THEN coalesce(p_quantidade, 0) * coalesce(nullif(p_peso_medio_estoque, 0), p_peso_liquido, 0)
         WHEN p_tipo_unidade_medida = 'U' AND p_expedido = 1 AND coalesce(p_quantidade_expedido, 0) > 0
           THEN p_quantidade_expedido
         ELSE coalesce(p_quantidade, 0) END, coalesce(p_casas, 2)::int)
$$;

-- PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO: how many of the order's items have a price
-- change still awaiting its release.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido.aguardando_liberacao_preco"(
    p_sequencial_pedido numeric, p_tabela_preco numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
    p_condicao_pagamento numeric, p_data_emissao oracle.date, p_regiao_venda numeric, p_representante numeric,
    p_especie_cobranca numeric, p_secao_comercial numeric, p_quantidade_prevista numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(DISTINCT i.sequencial_item_pedido)::numeric
    FROM kovra_ven.item_pedido i JOIN kovra_ven.item_pedido_log l ON l.sequencial_item_pedido = i.sequencial_item_pedido
   WHERE i.sequencial_pedido = p_sequencial_pedido AND coalesce(l.liberacao, 0) = 0
$$;

-- PKG_ITEM_PRECO.CALCULA_FATOR: a quantity in the price table's negotiated unit (one to one here).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_preco.calcula_fator"(p_tabela_preco numeric, p_produto numeric,
                                                                    p_quantidade numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(p_quantidade, 0) $$;

-- PKG_ITEM_PEDIDO.TOTAIS_PEDIDO: an order's item totals as the order browser lists them: the
-- value, the weight, the items and those shipped, the weighed and shipped quantities, the bulk
-- items and the quantity in the price table's unit; no row for an order of another company or
-- without items. A set-returning SQL routine, so that the planner unfolds it into the browser's
-- statement: the items of each listed order read once, and no other order's.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido.totais_pedido"(p_sequencial_pedido numeric, p_codigo_empresa numeric)
RETURNS TABLE (sequencial_pedido numeric, valor_total numeric, peso numeric, quantia_itens bigint, count_expedido bigint,
               quantidade_peso numeric, quantidade_expedido numeric, modo_embarque bigint, quantidade_mix numeric)
LANGUAGE sql STABLE AS $$
  SELECT x.sequencial_pedido,
         coalesce(sum(kovra_ven."pkg_item_pedido.calcular_valor_total"(x.expedido, x.tipo_unidade_medida, x.quantidade_peso,
           x.valor_unitario, x.quantidade_expedido, x.quantidade, x.peso_medio_estoque, pr.codigo_unidade_peso,
           pr.codigo_unidade_medida, pr.peso_liquido, cfgx.codigo_pais_empresa, tpx.codigo_indice, cfgx.moeda_estrangeira1, 2)), 0),
         coalesce(sum(CASE WHEN x.expedido = 1 AND coalesce(x.quantidade_peso, 0) > 0 THEN x.quantidade_peso
                           WHEN x.tipo_unidade_medida = 'U' THEN x.quantidade * coalesce(x.peso_medio_estoque, coalesce(pr.peso_liquido, 0))
                           ELSE coalesce(x.quantidade, 0) END), 0),
         count(x.sequencial_item_pedido),
         coalesce(sum(CASE WHEN x.expedido = 1 THEN 1 ELSE 0 END), 0),
         coalesce(sum(x.quantidade_peso), 0), coalesce(sum(x.quantidade_expedido), 0),
         coalesce(sum(CASE WHEN x.modo_embarque = 'B' THEN 1 ELSE 0 END), 0),
         coalesce(sum(kovra_ven."pkg_item_preco.calcula_fator"(px.sequencial_tabela_preco, x.sequencial_produto,
           CASE WHEN x.expedido = 1 THEN coalesce(nullif(x.quantidade_expedido, 0), x.quantidade)
                WHEN x.tipo_unidade_medida = 'U' THEN x.quantidade
                ELSE x.quantidade / coalesce(nullif(x.peso_medio_estoque, 0), nullif(pr.peso_liquido, 0)) END)), 0)
    FROM kovra_ven.item_pedido x JOIN kovra_ven.produto pr ON pr.sequencial_produto = x.sequencial_produto
    JOIN kovra_ven.pedido px ON px.sequencial_pedido = x.sequencial_pedido
    CROSS JOIN kovra.config_kovra cfgx
    LEFT JOIN kovra_ven.tabela_preco tpx ON tpx.sequencial_tabela_preco = px.sequencial_tabela_preco
   WHERE x.sequencial_pedido = p_sequencial_pedido AND px.codigo_empresa = p_codigo_empresa
   GROUP BY x.sequencial_pedido
$$;

-- PKG_PEDIDO.CANCELAR: the order is cancelled with its date, reason and user; it leaves
-- the load list it was on. An unknown order changes nothing.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.cancelar"(p_sequencial_pedido numeric, p_data oracle.date,
                                                           p_sequencial_motivo numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_ven.pedido
     SET situacao = 'C', data_cancelamento = p_data, sequencial_motivo_cancelamento = p_sequencial_motivo,
         usuario_cancelamento = upper(session_user::text), sequencial_romaneio = NULL, ordem_carregamento = 0
   WHERE sequencial_pedido = p_sequencial_pedido;
END $$;

-- PKG_PEDIDO.MOVER_PEDIDO_EMPRESA: a copy of the order with its items goes to the
-- destination company, keeping its number and recording where it came from and the
-- situation to give back; the source is cancelled with reason 1. An unknown order changes
-- nothing.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.mover_pedido_empresa"(p_sequencial_pedido numeric,
                                                                       p_codigo_empresa_destino numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_origem kovra_ven.pedido;
  v_novo numeric := nextval('kovra_ven.sq_pedido');
BEGIN
  SELECT * INTO v_origem FROM kovra_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  IF v_origem.situacao = 'C' OR v_origem.sequencial_romaneio IS NOT NULL THEN
    RAISE EXCEPTION 'ORA-20122: O pedido % não pode ser movido.', v_origem.numero_pedido;
  END IF;
  IF p_codigo_empresa_destino = v_origem.codigo_empresa
     OR NOT EXISTS (SELECT 1 FROM kovra_fis.empresa WHERE codigo_empresa = p_codigo_empresa_destino) THEN
    RAISE EXCEPTION 'ORA-20123: Empresa de destino % inválida.', p_codigo_empresa_destino;
  END IF;
  INSERT INTO kovra_ven.pedido
  SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(v_origem) || jsonb_build_object(
            'sequencial_pedido', v_novo, 'codigo_empresa', p_codigo_empresa_destino,
            'codigo_empresa_movido', v_origem.codigo_empresa, 'situacao_movido', v_origem.situacao))).*;
  INSERT INTO kovra_ven.item_pedido
  SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
            'sequencial_item_pedido', nextval('kovra_ven.sq_item_pedido'), 'sequencial_pedido', v_novo))).*
    FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido;
  UPDATE kovra_ven.pedido SET situacao = 'C', data_cancelamento = oracle.sysdate(), sequencial_motivo_cancelamento = 1,
         usuario_cancelamento = upper(session_user::text)
   WHERE sequencial_pedido = p_sequencial_pedido;
END $$;

-- PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO / RETARDA_ORDEM_CARREGAMENTO: the order swaps its
-- loading position with the order one position before (or after) it in the load list.
CREATE OR REPLACE FUNCTION kovra_ven.troca_ordem_carregamento(p_sequencial_romaneio numeric,
                                                              p_sequencial_pedido numeric, p_passo integer)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_atual numeric;
  v_vizinho numeric;
  v_ordem_vizinho numeric;
BEGIN
  SELECT ordem_carregamento INTO v_atual FROM kovra_ven.pedido
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio FOR UPDATE;
  IF NOT FOUND THEN RETURN; END IF;
  SELECT sequencial_pedido, ordem_carregamento INTO v_vizinho, v_ordem_vizinho FROM kovra_ven.pedido
   WHERE sequencial_romaneio = p_sequencial_romaneio AND sequencial_pedido <> p_sequencial_pedido
     AND CASE WHEN p_passo < 0 THEN ordem_carregamento < v_atual ELSE ordem_carregamento > v_atual END
   ORDER BY CASE WHEN p_passo < 0 THEN -ordem_carregamento ELSE ordem_carregamento END
   LIMIT 1 FOR UPDATE;
  IF NOT FOUND THEN RETURN; END IF;
  UPDATE kovra_ven.pedido SET ordem_carregamento = v_ordem_vizinho WHERE sequencial_pedido = p_sequencial_pedido;
  UPDATE kovra_ven.pedido SET ordem_carregamento = v_atual WHERE sequencial_pedido = v_vizinho;
END $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.adianta_ordem_carregamento"(p_sequencial_romaneio numeric,
                                                                             p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven.troca_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, -1) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.retarda_ordem_carregamento"(p_sequencial_romaneio numeric,
                                                                             p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven.troca_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, 1) $$;
