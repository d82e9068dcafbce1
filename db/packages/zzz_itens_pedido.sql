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
         coalesce(ip.preco, 0), coalesce(ip.preco_liberado, 0), coalesce(ip.preco_acordo, 0),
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
