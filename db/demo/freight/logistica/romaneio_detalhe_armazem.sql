-- Load-list detail, warehouse expedition: tomorrow's load list 2021 leaves through the
-- export warehouse 1, whose return file carries order, product, quantity, weight, barcode
-- and unit; warehouse 2's layout has no quantity. The warehouse's return note is 9101.
INSERT INTO kovra_ven.layout_imp_registro (id_layout_imp_registro, id_layout_integracao, descricao) VALUES
  (1, 1, 'RECEPCAO FISICA'), (2, 2, 'RECEPCAO FISICA SEM QUANTIDADE');
INSERT INTO kovra_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho) VALUES
  (1, 1, 'SEQUENCIAL_PEDIDO', 1, 6), (2, 1, 'CODIGO_PRODUTO', 7, 6), (3, 1, 'QUANTIDADE', 13, 5),
  (4, 1, 'PESO', 18, 10), (5, 1, 'CODIGO_BARRA', 28, 20), (6, 1, 'UNIDADE', 48, 2),
  (7, 2, 'SEQUENCIAL_PEDIDO', 1, 6), (8, 2, 'CODIGO_PRODUTO', 7, 6), (9, 2, 'PESO', 13, 10), (10, 2, 'CODIGO_BARRA', 23, 20);
INSERT INTO kovra_ven.armazem_exportacao (id_armazem_exportacao, descricao, codigo_entidade, id_layout_integracao_ret_fat) VALUES
  (1, 'ARMAZEM PORTO SANTOS', 1001, 1), (2, 'ARMAZEM PARANAGUA', 1002, 2), (3, 'ARMAZEM SEM LAYOUT', 1003, NULL);

INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor, data_emissao,
    data_entrada) VALUES (9101, 1, 77120, '1', 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()));

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes, local_expedicao,
    id_armazem_exportacao, sequencial_nota_entrada) VALUES
  (2021, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 8.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD5B67', 'GO',
   NULL, 1, 1, 2, '08:00', 'Expedição pelo armazém', 'A', 1, 9101);
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento, local_expedicao) VALUES
  (6040, 16040, 1, 1001, 1, trunc(oracle.sysdate()), 2021, 'A', 1, 1, 1, 'A'),
  (6041, 16041, 1, 1003, 1, trunc(oracle.sysdate()), 2021, 'A', 1, 1, 2, 'A');
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_original, peso,
    codigo_almoxarifado, preco_unitario, valor_unitario, expedido, modo_embarque, cancelado, quantidade_expedido, quantidade_peso,
    quantidade_faturar, tipo_unidade_medida) VALUES
  (640, 6040, 1, 2, 2, 160, 1, 21.50, 21.50, 1, 'L', 0, 2, 160, 2, 'P'),
  (641, 6040, 3, 3, 3, 60, 1, 39.90, 39.90, 1, 'L', 0, 3, 60, 3, 'P'),
  (642, 6041, 5, 2, 2, 40, 1, 28.40, 28.40, 1, 'L', 0, 2, 40, 2, 'P');
