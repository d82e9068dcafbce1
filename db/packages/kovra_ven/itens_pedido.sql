-- Stand-ins of the price, weight and commission routines an order item is priced and
-- checked with.

-- PKG_TABELA_PRECO.PPL_TABELA_PRECO: the price row of a product under a table: its table
-- price, floor, ceiling, promotion, agreement and release, the campaign's FIFO price when
-- the campaign holds the product on the date, and the product's price in the table's base
-- table; a table without a ceiling for the product gives the highest price a unit may have.
-- No row when the table does not price the product.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_tabela_preco.ppl_tabela_preco"(
    p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
    p_seq_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric,
    p_sequencial_regiao_venda numeric, p_codigo_representante numeric, p_seq_especie_cobranca numeric,
    p_id_secao_comercial numeric, p_peso numeric, p_quantidade_prevista numeric, p_sequencial_item_pedido numeric,
    p_id_campanha_fifo numeric)
RETURNS TABLE (venda_liberada numeric, preco_fifo numeric, preco_tabela numeric, preco_liberado numeric,
               preco_acordo numeric, preco_maximo numeric, preco_minimo numeric, preco_minimo_tabela numeric,
               tabela_preco_base numeric, sequencial_produto_base numeric, numero_tabela_base numeric,
               preco_base numeric, preco_promocao numeric, peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  SELECT coalesce(ip.venda_liberada, 1),
         coalesce((SELECT ci.preco_fifo FROM kovra_ven.campanha_fifo c
                     JOIN kovra_ven.campanha_fifo_item ci ON ci.id_campanha_fifo = c.id_campanha_fifo
                    WHERE c.id_campanha_fifo = p_id_campanha_fifo AND ci.sequencial_produto = p_seq_produto
                      AND p_data::date BETWEEN c.data_vigencia_inicial::date AND c.data_vigencia_final::date), 0),
         coalesce(ip.preco, 0),
         -- a release made for the client, agent and table on the date (this item's first)
         coalesce((SELECT lp.preco_liberado FROM kovra_ven.liberacao_preco lp
                    WHERE lp.sequencial_tabela_preco = p_seq_tabela_preco AND lp.sequencial_produto = p_seq_produto
                      AND lp.codigo_empresa = p_codigo_empresa AND lp.codigo_cliente = p_codigo_cliente
                      AND lp.codigo_representante = p_codigo_representante AND coalesce(lp.preco_liberado, 0) > 0
                      AND p_data::date BETWEEN lp.data_vencimento::date
                                           AND coalesce(lp.data_vencimento_final, lp.data_vencimento)::date
                      AND (lp.sequencial_item_pedido IS NULL OR lp.sequencial_item_pedido = p_sequencial_item_pedido)
                    ORDER BY lp.sequencial_item_pedido NULLS LAST, lp.id_liberacao_preco DESC LIMIT 1),
                  ip.preco_liberado, 0),
         coalesce(ip.preco_acordo, 0),
         coalesce(nullif(ip.preco_maximo, 0), 99999999.9999), coalesce(ip.preco_minimo, 0),
         coalesce(nullif(ip.preco_minimo, 0), ip.preco, 0),
         coalesce(tp.tabela_preco_base, 0), bp.sequencial_produto, bt.numero_tabela, coalesce(bp.preco, 0),
         coalesce(ip.preco_promocao, 0), ip.peso_minimo_negociado
    FROM kovra_ven.item_preco ip
    JOIN kovra_ven.tabela_preco tp ON tp.sequencial_tabela_preco = ip.sequencial_tabela_preco
    LEFT JOIN kovra_ven.tabela_preco bt ON bt.sequencial_tabela_preco = tp.tabela_preco_base
    LEFT JOIN kovra_ven.item_preco bp ON bp.sequencial_tabela_preco = tp.tabela_preco_base
                                     AND bp.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_tabela_preco = p_seq_tabela_preco AND ip.sequencial_produto = p_seq_produto
   LIMIT 1
$$;

-- PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA: the product's price in the table.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_tabela_preco.valor_unitario_tabela"(
    p_seq_tabela_preco numeric, p_seq_produto numeric, p_sequencial_linha numeric, p_seq_condicao_pagamento numeric,
    p_codigo_cliente numeric, p_sequencial_regiao_venda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT preco FROM kovra_ven.item_preco
                    WHERE sequencial_tabela_preco = p_seq_tabela_preco AND sequencial_produto = p_seq_produto), 0)
$$;

-- PKG_ITEM_PEDIDO.PESO_MEDIO: the average weight of the product's boxes still in stock
-- (0: any warehouse); null when there is none.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_item_pedido.peso_medio"(p_sequencial_produto numeric,
    p_codigo_empresa numeric, p_data timestamp, p_codigo_almoxarifado numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(avg(l.peso), 3) FROM kovra_ven.item_pedido_lote l
   WHERE l.sequencial_produto = p_sequencial_produto AND l.id_item_saida_produto IS NULL
     AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR l.codigo_almoxarifado = p_codigo_almoxarifado)
$$;

-- PKG_PEDIDO.COMISSAO: an item's commission percentage: the order's own.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.comissao"(p_sequencial_pedido numeric, p_sequencial_produto numeric,
                                                           p_sequencial_tabela_preco numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT comissao FROM kovra_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido
$$;

-- PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA: the boxes of the product its region
-- (and sector, where the quota names one) may still sell on the date: the quota of the
-- period, or of the FIFO campaign when one is given, less the pieces (units, or kilos over the average
-- weight) of the not cancelled
-- orders of the same company, region and sector issued within it. Null without a quota.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_disponibilidade_produto.estoque_disponivel_cota"(
    p_codigo_empresa numeric, p_sequencial_produto numeric, p_sequencial_regiao_venda numeric,
    p_sequencial_setor_venda numeric, p_data timestamp, p_id_campanha_fifo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.quantidade - coalesce((
           SELECT sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN coalesce(i.quantidade, 0)
                    ELSE coalesce(round(i.quantidade / nullif(coalesce(nullif(i.peso_medio_estoque, 0), pr.peso_liquido), 0)), 0) END)
             FROM kovra_ven.item_pedido i JOIN kovra_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
             JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
            WHERE i.sequencial_produto = c.sequencial_produto AND p.codigo_empresa = c.codigo_empresa
              AND coalesce(p.situacao, 'P') <> 'C'
              AND p.sequencial_regiao_venda IS NOT DISTINCT FROM c.sequencial_regiao_venda
              AND (c.sequencial_setor_venda IS NULL OR p.sequencial_setor_venda = c.sequencial_setor_venda)
              AND (coalesce(c.id_campanha_fifo, 0) = 0 OR i.id_campanha_fifo = c.id_campanha_fifo)
              AND p.data_emissao::date BETWEEN c.data_inicial::date AND c.data_final::date), 0)
    FROM kovra_ven.cota_produto c
   WHERE c.codigo_empresa = p_codigo_empresa AND c.sequencial_produto = p_sequencial_produto
     AND c.sequencial_regiao_venda IS NOT DISTINCT FROM p_sequencial_regiao_venda
     AND (c.sequencial_setor_venda IS NULL OR c.sequencial_setor_venda = p_sequencial_setor_venda)
     AND coalesce(c.id_campanha_fifo, 0) = coalesce(p_id_campanha_fifo, 0)
     AND p_data::date BETWEEN c.data_inicial::date AND c.data_final::date
   ORDER BY c.sequencial_setor_venda NULLS LAST
   LIMIT 1
$$;

-- PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL: per product of the material, the boxes
-- in the sale chambers of the warehouse (0: any warehouse) that are neither shipped,
-- cancelled nor reserved, less what the not cancelled, not shipped items of orders
-- shipping by the shipping date still take of them.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_saldo_estoque.ppl_saldo_comercial_disponivel"(
  p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp, p_data_embarque timestamp)
RETURNS TABLE (sequencial_produto numeric, quantidade_disponivel numeric, peso_disponivel numeric)
LANGUAGE sql STABLE AS $$
  WITH estoque AS (
    SELECT p.sequencial_produto, count(l.id_lote_entrada)::numeric caixas, coalesce(sum(l.peso), 0) peso
      FROM kovra_ven.produto p
      LEFT JOIN kovra_pcp.lote_entrada l ON l.sequencial_produto = p.sequencial_produto
       AND coalesce(l.expedido, 0) = 0 AND coalesce(l.cancelado, 0) = 0
       AND (p_codigo_almoxarifado = 0 OR l.codigo_almoxarifado = p_codigo_almoxarifado)
       AND NOT EXISTS (SELECT 1 FROM kovra_ven.item_reserva_caixa r WHERE r.id_lote_entrada = l.id_lote_entrada
                          AND r.data_cancelamento IS NULL)
       AND NOT EXISTS (SELECT 1 FROM kovra_ven.item_reserva_pallet r WHERE r.id_pallet = l.id_pallet
                          AND r.data_cancelamento IS NULL)
       AND NOT EXISTS (SELECT 1 FROM kovra_mat.endereco_almoxarifado e JOIN kovra_mat.camara c ON c.id_camara = e.id_camara
                        WHERE e.id_endereco_almoxarifado = coalesce((SELECT pa.id_endereco_almoxarifado
                                FROM kovra_pcp.pallet pa WHERE pa.id_pallet = l.id_pallet), l.id_endereco_almoxarifado)
                          AND coalesce(c.nao_disponivel_venda, 0) = 1)
     WHERE p.codigo_material = p_codigo_material
     GROUP BY p.sequencial_produto),
  pedido AS (
    SELECT i.sequencial_produto,
           sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN coalesce(i.quantidade, 0)
                    ELSE coalesce(round(i.quantidade / nullif(coalesce(nullif(i.peso_medio_estoque, 0), pr.peso_liquido), 0)), 0) END) caixas,
           sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN 0 ELSE coalesce(i.quantidade, 0) END) peso
      FROM kovra_ven.item_pedido i JOIN kovra_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
      JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE coalesce(p.situacao, 'P') <> 'C' AND coalesce(i.expedido, 0) = 0
       AND coalesce(p.data_embarque, p.data_entrega, p.data_emissao)::date <= p_data_embarque::date
     GROUP BY i.sequencial_produto)
  SELECT e.sequencial_produto, e.caixas - coalesce(o.caixas, 0), e.peso - coalesce(o.peso, 0)
    FROM estoque e LEFT JOIN pedido o ON o.sequencial_produto = e.sequencial_produto
$$;
