-- A table's item with the table's price-variation flag.
CREATE VIEW kovra_ven.v_tabela_preco_variacao AS
  SELECT ip.sequencial_tabela_preco, ip.sequencial_produto, ip.preco, ip.preco_custo, ip.desconto,
         ip.permite_desconto, ip.venda_liberada, coalesce(tp.variacao_unidade_vendida, 0) variacao_unidade_vendida,
         ip.faixa1, ip.faixa2, ip.faixa3, ip.faixa4, ip.faixa5, ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2,
         ip.vlr_desconto_faixa3, ip.vlr_desconto_faixa4, ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6
    FROM kovra_ven.item_preco ip
    JOIN kovra_ven.tabela_preco tp ON tp.sequencial_tabela_preco = ip.sequencial_tabela_preco;
