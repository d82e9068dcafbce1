-- Stand-ins the re-invoicing order of a return reads.

-- PKG_CHEQUE_PRE.VALOR_ABERTO: what a post-dated cheque still owes on a date: its value with
-- additions and less discounts until it is settled or returned on or before that date.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cheque_pre.valor_aberto"(p_sequencial_cheque_pre numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN c.data_baixa IS NOT NULL AND c.data_baixa::date <= p_data::date THEN 0
              ELSE coalesce(c.valor, 0) + coalesce(c.acrescimo, 0) - coalesce(c.desconto, 0) END
    FROM kovra_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre
$$;

-- PKG_TABELA_PRECO.PPL_TABELA_PRECO called with the twelve parameters of a return order's
-- item: no forecast quantity, item or campaign.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_tabela_preco.ppl_tabela_preco"(
    p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
    p_seq_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric,
    p_sequencial_regiao_venda numeric, p_codigo_representante numeric, p_seq_especie_cobranca numeric,
    p_id_secao_comercial numeric, p_peso numeric)
RETURNS TABLE (venda_liberada numeric, preco_fifo numeric, preco_tabela numeric, preco_liberado numeric,
               preco_acordo numeric, preco_maximo numeric, preco_minimo numeric, preco_minimo_tabela numeric,
               tabela_preco_base numeric, sequencial_produto_base numeric, numero_tabela_base numeric,
               preco_base numeric, preco_promocao numeric, peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM kovra_ven."pkg_tabela_preco.ppl_tabela_preco"(p_seq_tabela_preco, p_seq_produto, p_codigo_empresa,
      p_codigo_cliente, p_seq_condicao_pagamento, p_data, p_sequencial_linha, p_sequencial_regiao_venda,
      p_codigo_representante, p_seq_especie_cobranca, p_id_secao_comercial, p_peso, NULL::numeric, NULL::numeric,
      NULL::numeric)
$$;
