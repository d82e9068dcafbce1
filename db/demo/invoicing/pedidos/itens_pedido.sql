-- Items a clerk types under an order of client 71001 (agent 26001, table 23001): a loin
-- sold by the kilo, a sausage box sold by the unit, both in a line the agent sells; a
-- product of a line he does not sell, one without net weight, a service and a blocked
-- material; a FIFO campaign of the loin valid today.

INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material) VALUES
  (72001, 'KG', 'CONTRAFILE BOVINO', 'P'),
  (72002, 'CX', 'LINGUICA TOSCANA', 'P'),
  (72003, 'KG', 'LOMBO SUINO', 'P'),
  (72004, 'KG', 'FIGADO BOVINO', 'P'),
  (72005, 'UN', 'FRETE DE ENTREGA', 'S'),
  (72006, 'KG', 'PALETA BOVINA', 'P');
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    codigo_unidade_peso, peso_liquido, quantidade_embalagem, tipo_classificacao, sequencial_linha,
    tipo_unidade_expedicao, forma_expedicao_padrao) VALUES
  (72001, 72001, 'CONTRAFILE BOVINO RESFRIADO', 72001, 'KG', 'KG', 30, 1, 'CSO', 72001, 'P', 'L'),
  (72002, 72002, 'LINGUICA TOSCANA CX 5 KG', 72002, 'CX', NULL, 5, 1, 'CSO', 72001, 'U', 'L'),
  (72003, 72003, 'LOMBO SUINO RESFRIADO', 72003, 'KG', 'KG', 20, 1, 'CSO', 72002, 'P', 'L'),
  (72004, 72004, 'FIGADO BOVINO CONGELADO', 72004, 'KG', 'KG', NULL, 1, 'CSO', 72001, 'P', 'L'),
  (72005, 72005, 'FRETE DE ENTREGA', 72005, 'UN', NULL, NULL, 1, NULL, 72001, 'U', 'B'),
  (72006, 72006, 'PALETA BOVINA RESFRIADA', 72006, 'KG', 'KG', 25, 1, 'CSO', 72001, 'P', 'L');
INSERT INTO kovra_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (72001, 26001);
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo) VALUES
  (23001, 72001, 42.9000, 40.0000, 60.0000),
  (23001, 72002, 89.9000, 0, 0),
  (23001, 72003, 25.0000, 0, 0),
  (23001, 72004, 12.0000, 0, 0),
  (23001, 72005, 50.0000, 0, 0),
  (23001, 72006, 28.0000, 0, 0);
INSERT INTO kovra_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, data, tipo) VALUES
  (72001, 72006, trunc(oracle.sysdate()) - 10, 'L'),
  (72002, 72006, trunc(oracle.sysdate()) - 2, 'B');
INSERT INTO kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (72002, 'KG', 5);

INSERT INTO kovra_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial,
    data_vigencia_final) VALUES
  (72001, 1, 'QUEIMA CONTRAFILE', trunc(oracle.sysdate()) - 5, trunc(oracle.sysdate()) + 25);
INSERT INTO kovra_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco_fifo) VALUES (72001, 72001, 38.5);
INSERT INTO kovra_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante) VALUES (72001, 26001);
INSERT INTO kovra_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (72001, 23001);
