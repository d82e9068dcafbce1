-- Stand-in of the price routine the release sheet reads a product's table price with.

-- PKG_TABELA_PRECO.PRECO_MINIMO: the lowest price the table sells the product at: its floor,
-- else its table price; 0 when the table does not price the product.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_tabela_preco.preco_minimo"(
    p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
    p_seq_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric,
    p_sequencial_regiao_venda numeric, p_codigo_representante numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(nullif(ip.preco_minimo, 0), ip.preco, 0) FROM kovra_ven.item_preco ip
                    WHERE ip.sequencial_tabela_preco = p_seq_tabela_preco AND ip.sequencial_produto = p_seq_produto), 0)
$$;
