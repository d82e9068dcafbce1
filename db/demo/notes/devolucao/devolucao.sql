-- Goods returns (92000-92999): the reasons, an invoiced note of five items whose boxes were
-- shipped, for a customer with a representative, with its open receivable title; an open
-- order of the same customer and representative for an abatement; an order grouped into a
-- distribution; and the instructions a return presets.
INSERT INTO kovra_ven.setor_ocorrencia_devolucao VALUES (92001, 'EXPEDIÇÃO'), (92002, 'COMERCIAL');
INSERT INTO kovra_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
    id_setor_ocorrencia_devolucao, ativo) VALUES
  (92001, 'AVARIA NO TRANSPORTE', 0, 1, 92001, 1),
  (92002, 'PRODUTO FORA DA TEMPERATURA', 0, 0, 92001, 1),
  (92003, 'PEDIDO EM DUPLICIDADE (INATIVO)', 0, 0, 92002, 0),
  (92004, 'QUEBRA DE PESO NA ENTREGA', 1, 0, 92001, 1);

-- (the partial and integral ones are the settlement's, zzzz_liquidacao.sql)
UPDATE kovra_fin.parametros SET codigo_bonificacao = 36001, classificacao_sem_envio = 36006, devolucao_outra_venda_s_envio = 36005
 WHERE codigo_empresa = 1;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo,
    numero_lacre, sequencial_transportadora)
VALUES (92000, 1, trunc(sysdate()) - 3, trunc(sysdate()) - 3, 'F', 'QRT4B21', '778812', NULL);

INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, numero_pedido, situacao, codigo_representante, data_faturamento)
VALUES (92000, 1, 1002, 90001, trunc(sysdate()) - 4, 92000, 92000, 'F', 1002, trunc(sysdate()) - 3),
       (92010, 1, 1002, 90001, trunc(sysdate()) - 10, NULL, 92010, 'F', 1002, trunc(sysdate()) - 9),
       (92020, 1, 1002, 90001, trunc(sysdate()) - 6, NULL, 92020, 'F', 1002, NULL),
       (92021, 1, 1002, 90001, trunc(sysdate()) - 6, NULL, 92021, 'F', 1002, trunc(sysdate()) - 5);

-- Five items: three by weight, two by the unit.
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    valor_unitario, tipo_unidade_medida, expedido, modo_embarque, unidade_medida_faturamento, quantidade_faturamento,
    valor_unitario_faturamento, valor_unitario_tabela)
VALUES (92001, 92000, 1, 4, 320, 21.50, 'P', 1, 'B', 'KG', 320, 21.50, 21.00),
       (92002, 92000, 2, 3, 246, 24.90, 'P', 1, 'B', 'KG', 246, 24.90, 24.00),
       (92003, 92000, 3, 10, 20, 69.90, 'P', 1, 'B', 'KG', 20, 69.90, 68.00),
       (92004, 92000, 4, 5, 100, 150.00, 'U', 1, 'B', NULL, NULL, NULL, 150.00),
       (92005, 92000, 5, 2, 40, 90.00, 'U', 1, 'B', 'CX', 2, 90.00, 88.00),
       (92011, 92010, 1, 2, 160, 21.50, 'P', 1, 'B', 'KG', 160, 21.50, 21.00),
       (92021, 92020, 2, 1, 82, 24.90, 'P', 0, 'B', 'KG', 82, 24.90, 24.00);

-- The shipped boxes, one row each.
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
    peso_embalagem)
SELECT 92000 + i.sequencial_item_pedido % 100 * 20 + g, i.sequencial_item_pedido, i.sequencial_produto,
       round(i.peso / i.quantidade, 3), 0.5
  FROM kovra_ven.item_pedido i, generate_series(1, 12) g
 WHERE i.sequencial_pedido = 92000 AND g <= i.quantidade;

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    sequencial_romaneio, situacao, origem, data_saida, sequencial_pedido, valor_total, total_produtos,
    sequencial_categoria_pedido, placa_veiculo)
VALUES (92000, 1, 92000, '1', trunc(sysdate()) - 3, 1002, 92000, 'I', 'F', trunc(sysdate()) - 3, 92000, 15333.40,
        15333.40, 90001, 'QRT4B21'),
       (92010, 1, 92010, '1', trunc(sysdate()) - 9, 1002, NULL, 'I', 'F', trunc(sysdate()) - 9, 92010, 3440.00,
        3440.00, 90001, NULL),
       (92021, 1, 92021, '1', trunc(sysdate()) - 5, 1002, NULL, 'I', 'F', trunc(sysdate()) - 5, 92021, 2041.80,
        2041.80, 90001, NULL);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, tipo_unidade_medida)
SELECT i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_item_pedido, i.sequencial_produto, i.quantidade,
       i.peso, i.valor_unitario,
       round(CASE i.tipo_unidade_medida WHEN 'U' THEN i.quantidade ELSE i.peso END * i.valor_unitario, 2),
       i.tipo_unidade_medida
  FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido IN (92000, 92010);

-- Order 92020 went out grouped in the distribution of order 92021.
INSERT INTO kovra_ven.distribuicao_pedido VALUES (92021, 92021);
INSERT INTO kovra_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, sequencial_pedido, id_distribuicao_pedido)
VALUES (92020, 92020, 92021);

-- The open titles of the invoiced orders.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, id_especie_cobranca, sequencial_nota_saida, codigo_empresa_local,
    codigo_representante, situacao, sequencial_pedido, sequencial_especie_titulo, origem, valor_recebido, abatimento)
VALUES (92000, 1, '92000-1', 1, 1002, trunc(sysdate()) - 3, trunc(sysdate()) + 27, 15333.40, 22001, 92000, 1, 1002, 'G',
        92000, 26001, 'F', 0, 0),
       (92010, 1, '92010-1', 1, 1002, trunc(sysdate()) - 9, trunc(sysdate()) + 21, 3440.00, 22001, 92010, 1, 1002, 'G',
        92010, 26001, 'F', 0, 0),
       (92021, 1, '92021-1', 1, 1002, trunc(sysdate()) - 5, trunc(sysdate()) + 25, 2041.80, 22001, 92021, 1, 1002, 'G',
        92021, 26001, 'F', 0, 0);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido,
    id_relacionamento_titulo_receb)
VALUES (92000, 92000, 92000, 92000), (92010, 92010, 92010, 92010), (92021, 92021, 92021, 92021);

-- The agent's commission on order 92000 and what a return of it reversed.
INSERT INTO kovra_fin.especie_comissao (id_especie_comissao, descricao, operacao)
VALUES (92001, 'COMISSAO DE VENDA', 'C'), (92002, 'ESTORNO POR DEVOLUCAO', 'D');
INSERT INTO kovra_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, sequencial_pedido,
    id_especie_comissao, data_criacao, data_liberacao, operacao, documento, valor_base, aliquota, valor_comissao,
    tipo_liberacao, usuario)
VALUES (92001, 1002, 92000, 92001, trunc(sysdate()) - 3, trunc(sysdate()) - 3, 'C', 'NF 92000', 15333.40, 2, 306.67,
        'C', 'FATURISTA'),
       (92002, 1002, 92000, 92002, trunc(sysdate()) - 1, trunc(sysdate()) - 1, 'D', 'DEV 92000', 1398.00, 2, 27.96,
        'D', 'FATURISTA');

-- What the re-invoicing order of a return of note 92000 is typed with: the customer's region
-- (the company's orders go by region) with the agent in it, the agent's category, price table
-- 92000 with the products' floor prices and his collection species; the returned orders
-- carry the same terms.
UPDATE kovra_fin.cliente SET sequencial_regiao_venda = 70001 WHERE codigo_cliente = 1002;
INSERT INTO kovra_fin.regiao_representante (sequencial_regiao_venda, codigo_representante) VALUES (70001, 1002);
INSERT INTO kovra_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "default")
VALUES (90001, 1002, 1);
INSERT INTO kovra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)
VALUES (92000, 92000, 'TABELA ATACADO GO', 1, 'UN');
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) VALUES
  (92000, 1, 21.50, 21.00), (92000, 2, 24.90, 24.00), (92000, 3, 69.90, 68.00), (92000, 4, 150.00, 148.00),
  (92000, 5, 90.00, 88.00);
INSERT INTO kovra_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (1002, 92000);
INSERT INTO kovra_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
VALUES (1002, 23002, 0);
UPDATE kovra_ven.pedido SET sequencial_tabela_preco = 92000, sequencial_condicao_pagamento = 1,
       codigo_condicao_pagamento = 1, id_especie_cobranca = 23002, sequencial_regiao_venda = 70001
 WHERE sequencial_pedido IN (92000, 92010, 92020, 92021);
