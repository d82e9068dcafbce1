-- Load-list assembly: freight modalities, expedited orders of the plant waiting for
-- a load list (one of a customer with an overdue title, one of a zirevevi
-- representative) and a pending load list still open for orders.
INSERT INTO kovra_ven.modalidade_frete (codigo_modalidade_frete, descricao) VALUES
  (0, 'Por conta do Emitente'), (1, 'Por conta do Destinatário/Remetente'), (2, 'Por conta de Terceiros'),
  (3, 'Próprio por conta do Remetente'), (4, 'Próprio por conta do Destinatário'), (9, 'Sem Frete')
ON CONFLICT DO NOTHING;

INSERT INTO kovra_fin.tipo_comissao (tipo_comissao, descricao, composicao) VALUES
  (19, 'REPRESENTANTE ZIREVEVI', 'R'), (18, 'VENDEDOR INTERNO', 'V')
ON CONFLICT DO NOTHING;
INSERT INTO kovra_fin.representante (codigo_representante, razao_social, tipo_comissao) VALUES
  (19001, 'ZIREVEVI REPRESENTACOES LTDA', 19), (19002, 'MARCOS VENDAS INTERNAS', 18);
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (19001, 'CARTEIRA', 'CO');

UPDATE kovra_fin.cliente SET endereco = 'AV. PAULISTA', numero = '1500', bairro = 'BELA VISTA', cidade = 'SAO PAULO',
    cep = '01310-100', telefone = '(11) 3251-4400' WHERE codigo_cliente = 1001;
UPDATE kovra_fin.cliente SET endereco = 'RUA 44', numero = '210', bairro = 'SETOR NORTE FERROVIARIO', cidade = 'GOIANIA',
    cep = '74063-010', telefone = '(62) 3212-0090' WHERE codigo_cliente = 1002;
UPDATE kovra_fin.cliente SET endereco = 'RUA DO CATETE', numero = '88', bairro = 'CATETE', cidade = 'RIO DE JANEIRO',
    cep = '22220-000', telefone = '(21) 2556-1010' WHERE codigo_cliente = 1003;
UPDATE kovra_fin.cliente SET endereco = 'TRAV. PADRE EUTIQUIO', numero = '1200', bairro = 'BATISTA CAMPOS',
    cidade = 'BELEM', cep = '66023-710', telefone = '(91) 3241-7700' WHERE codigo_cliente = 1004;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao,
    observacoes, usuario_visto, frete, codigo_modalidade_frete, expedido) VALUES
  (1900, 1, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) - 3, 'A',
   'Rota sul', 'FATURISTA', '0', 0, 1);

INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, data_entrega, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento,
    codigo_representante, codigo_modalidade_frete, endereco_entrega, numero_entrega, bairro_entrega, cidade_entrega,
    uf_entrega, cep_entrega) VALUES
  (19001, 119001, 1, 1001, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 2, NULL, 'A', 1, 1, NULL, 19002, 0,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (19002, 119002, 1, 1002, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 2, NULL, 'A', 1, 1, NULL, 19002, 0,
   'RODOVIA BR-153 KM 5', 'S/N', 'DISTRITO AGROINDUSTRIAL', 'ANAPOLIS', 'GO', '75133-600'),
  (19003, 119003, 1, 1003, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 3, NULL, 'A', 1, 1, NULL, 19002, 9,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (19004, 119004, 1, 1004, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 4, NULL, 'A', 1, 1, NULL, 19002, 0,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (19005, 119005, 1, 1001, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 2, NULL, 'A', 1, 1, NULL, 19001, 0,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (19006, 119006, 1, 1002, 1, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()), 1900, 'A', 1, 1, 1, 19002, 0,
   NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario,
    expedido) VALUES
  (19001, 19001, 1, 4, 320, 1, 4, 4, 320, 324, 21.50, 1),
  (19002, 19002, 3, 8, 160, 1, 8, 8, 160, 165, 59.90, 1),
  (19003, 19002, 4, 2, 48, 1, 2, 2, 48, 50, 42.00, 1),
  (19004, 19003, 2, 3, 250, 1, 3, 3, 250, 253, 24.80, 1),
  (19005, 19004, 5, 5, 150, 1, 5, 5, 150, 153, 28.40, 1),
  (19006, 19005, 1, 2, 160, 1, 2, 2, 160, 162, 21.50, 1),
  (19007, 19006, 5, 3, 90, 1, 3, 3, 90, 92, 28.40, 1);

-- The distributor of Belém owes a title due ten days ago.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, id_especie_cobranca, situacao) VALUES
  (19001, 1, 19001, 1, 1004, trunc(oracle.sysdate()) - 40, trunc(oracle.sysdate()) - 10, 1250.00, 19001, 'A');
