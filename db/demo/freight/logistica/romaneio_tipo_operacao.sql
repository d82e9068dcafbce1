-- The Cuiabá branch (company 2) hands its loads to the transport-management service
-- (MultiCTe): each of its load lists names the carrier's operation type. Load
-- list 2090 ships an export container and waits for its operation type, the branch's other
-- load lists have theirs; the branch's container numbers follow ISO 6346.
INSERT INTO kovra_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_multicte, descricao) VALUES
  (1, 'DIST', 'DISTRIBUICAO'),
  (2, 'TRANSF', 'TRANSFERENCIA ENTRE FILIAIS'),
  (3, 'EXPORT', 'EXPORTACAO EM CONTAINER');
UPDATE kovra_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 2;
INSERT INTO kovra_ven.parametro_exportacao (codigo_empresa, mascara_certificado_sanitario, mascara_numero_container) VALUES
  (2, NULL, '>LLLL 999999-9;0;_');

UPDATE kovra_ven.romaneio SET id_tipo_operacao_transp = 1 WHERE codigo_empresa = 2;
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes) VALUES
  (2090, 2, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 8.0/24, trunc(oracle.sysdate()) + 1, 'A', 'QWE4R56', 'MT',
   NULL, 1, 1, 2, '08:00', 'Container para o porto');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento) VALUES
  (6090, 16090, 2, 1002, 1, trunc(oracle.sysdate()), 2090, 'A', 1, 0, 1);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_original, peso,
    codigo_almoxarifado, preco_unitario, valor_unitario, expedido, modo_embarque, cancelado, tipo_unidade_medida, quantidade_faturar) VALUES
  (690, 6090, 3, 50, 50, 50, 1, 39.90, 39.90, 0, 'B', 0, 'P', 50),
  (691, 6090, 4, 30, 30, 30, 1, 42.00, 42.00, 0, 'B', 0, 'P', 30);
INSERT INTO kovra_ven.container (sequencial_container, sequencial_pedido, numero_container) VALUES (2090, 6090, 'MSCU2090007');
