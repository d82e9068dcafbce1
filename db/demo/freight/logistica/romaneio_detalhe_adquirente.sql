-- Load-list detail, shipment on behalf of the acquirer: load list 2022 ships order 6050
-- of category 2, which asks for the acquirer's sale-note key to the head office 1003; the
-- acquirer's sale note 951 carries the key its remittance note will reference.
UPDATE kovra_ven.categoria_pedido SET exigir_chave_adiquirente_roman = 1 WHERE sequencial_categoria_pedido = 2;
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes) VALUES
  (2022, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 9.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD5B67', 'GO',
   NULL, 1, 1, 2, '09:00', 'Remessa por conta e ordem');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento, codigo_cliente_remessa) VALUES
  (6050, 16050, 1, 1004, 2, trunc(oracle.sysdate()), 2022, 'A', 1, 1, 1, 1003);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_original, peso,
    codigo_almoxarifado, preco_unitario, valor_unitario, expedido, modo_embarque, cancelado, quantidade_expedido, quantidade_peso,
    quantidade_faturar, tipo_unidade_medida) VALUES
  (650, 6050, 5, 2, 2, 40, 1, 28.40, 28.40, 1, 'L', 0, 2, 40, 2, 'P');
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao, forma_emissao) VALUES
  (951, 1, '55', 1, 9501, '52261233000167000101550010000095011123456787', 'A', 1);
