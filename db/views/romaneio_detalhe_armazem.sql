CREATE VIEW kovra_ven.temp_remessa_armazenagem AS
  SELECT codigo_produto, quantidade, unidade, peso, codigo_barras, carga, sequencial_pedido, linha_entrega, ordem
    FROM kovra_ven.temp_remessa_armazenagem_sessao
   WHERE sessao = kovra.sessao_atual();
