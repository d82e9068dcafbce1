-- The sales-order browser of the plant (company 1), today: an order in each display
-- situation, closed approved orders ready for a load list in two freight modalities, a lone
-- zirevevi order, one in production, a customer with an overdue title and a returned cheque,
-- a pending load list of the clerk and one handed to the route planner, a moved order, an
-- order of a return report; sales region and team of the clerk. "faturista" cancels and
-- builds load lists; "supervisor" confirms.

UPDATE kovra_rh.funcionario SET cancelar_pedido = 1, permite_gerar_rom_tela_pedido = 1, visualizar_pedidos = 1
 WHERE username IN ('FATURISTA', 'SUPERVISOR', 'KOVRA');
UPDATE kovra_rh.funcionario SET alterar_pedidos = 1, altera_pedido_aprovado = 1, permite_cliente_dev_romaneio = 1,
       permite_alterar_rom_integrado = 1
 WHERE username = 'SUPERVISOR';

INSERT INTO kovra_fin.setor_venda (sequencial_setor_venda, descricao) VALUES (70001, 'SETOR CENTRO-OESTE');
INSERT INTO kovra_fin.regiao_venda (sequencial_regiao_venda, nome, sequencial_setor_venda) VALUES
  (70001, 'SUDOESTE GOIANO', 70001), (70002, 'GRANDE SAO PAULO', 70001);
INSERT INTO kovra_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES
  (70001, 'FATURISTA'), (70002, 'FATURISTA'), (70001, 'SUPERVISOR');
INSERT INTO kovra_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao, codigo_empresa) VALUES
  (70001, 12, 'EQUIPE VAREJO', 1), (70002, 15, 'EQUIPE INSUMOS', 3);
INSERT INTO kovra_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) VALUES
  (70001, 'FATURISTA', 1), (70002, 'FATURISTA', 1), (70001, 'SUPERVISOR', 1);
INSERT INTO kovra_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) VALUES
  (1, 'PEDIDO MOVIDO PARA OUTRA EMPRESA'), (2, 'DESISTENCIA DO CLIENTE'), (3, 'PRECO NAO APROVADO'),
  (4, 'SEM ESTOQUE');
INSERT INTO kovra_pcp.parametros (codigo_empresa, utiliza_producao_encomenda) VALUES (1, 1), (2, 0), (3, 0);
UPDATE kovra_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 3;
UPDATE kovra_ven.parametros SET layout_exportacao_dados = 1 WHERE codigo_empresa = 1;
INSERT INTO kovra_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES
  (26001, 26001, 100.00);

-- The zirevevi representative of customer 1002: his own customer entity, commission type 'R'.
INSERT INTO kovra_fin.representante (codigo_representante, razao_social, nome_fantasia, tipo_comissao, id_entidade)
VALUES (70001, 'ATACADAO CENTRO OESTE REPRESENTACOES', 'ATACADAO REPR', 19, 2);

INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento, id_especie_cobranca,
    sequencial_regiao_venda, data_emissao, data_entrega, situacao, fechado, codigo_modalidade_frete, tipo_frete,
    usuario_digitacao, usuario_criacao, data_criacao, situacao_sintegra, situacao_producao, desconto_promocional,
    desconto_concedido, data_cancelamento, usuario_cancelamento, sequencial_motivo_cancelamento) VALUES
  (70001, 70001, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 2,
   'E', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, 10.00, NULL, NULL, NULL, NULL),
  (70002, 70002, 1, 1003, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'E', 0, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70003, 70003, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70004, 70004, 1, 1004, 26001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1,
   'A', 1, 1, 'F', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, 5.00, NULL, NULL, NULL),
  (70005, 70005, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70006, 70006, 1, 1004, 26001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70007, 70007, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'F', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70008, 70008, 1, 1003, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'C', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL,
   oracle.sysdate() - 0.5/24, 'FATURISTA', 2),
  (70009, 70009, 1, 1004, 26001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), NULL,
   'R', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70010, 70010, 1, 1002, 70001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70011, 70011, 1, 1004, 26001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', 'PR', NULL, NULL, NULL, NULL, NULL),
  (70012, 70012, 1, 1003, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70013, 70013, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70014, 70014, 1, 1004, 26001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70017, 70017, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), NULL,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL),
  (70019, 70019, 1, 1004, 26001, 1, 23001, 1, 26001, 70001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, NULL, NULL, NULL);

-- Order 70015 was moved to the branch today: the plant's copy is cancelled, the branch's
-- (70016) remembers where it came from and its situation there.
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento, id_especie_cobranca,
    sequencial_regiao_venda, data_emissao, situacao, fechado, codigo_modalidade_frete, usuario_digitacao,
    usuario_criacao, data_criacao, situacao_sintegra, data_cancelamento, usuario_cancelamento,
    sequencial_motivo_cancelamento, codigo_empresa_movido, situacao_movido) VALUES
  (70015, 70015, 1, 1003, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), 'C', 1, 0, 'FATURISTA',
   'FATURISTA', oracle.sysdate() - 1.0/24, 'H', oracle.sysdate() - 0.5/24, 'FATURISTA', 1, NULL, NULL),
  (70016, 70015, 2, 1003, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), 'A', 1, 0, 'FATURISTA',
   'FATURISTA', oracle.sysdate() - 1.0/24, 'H', NULL, NULL, NULL, 1, 'A');

-- An approved order of the plant's retail team (team 12).
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento, id_especie_cobranca,
    sequencial_regiao_venda, id_equipe_venda, data_emissao, situacao, fechado, codigo_modalidade_frete, tipo_frete,
    usuario_digitacao, usuario_criacao, data_criacao, situacao_sintegra) VALUES
  (70020, 70020, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, 70001, trunc(oracle.sysdate()), 'A', 1, 0, 'C',
   'SUPERVISOR', 'SUPERVISOR', oracle.sysdate() - 1.0/24, 'H');

-- Items: unit 'P' (by weight) of the plant's beef cuts. The orders the expedition weighed
-- (70003, 70006, 70010 ...) show shipped; 70004 and 70020 wait for it, 70005 has one of
-- two items weighed; 70002 (incomplete) has one item, 70009 none.
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
    quantidade_original, peso, codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso,
    quantidade_peso_bruto, preco_unitario, valor_unitario, tipo_unidade_medida, expedido) VALUES
  (70001, 70001, 1, 100, 100, 100, 1, 0, 0, 0, 0, 21.50, 21.50, 'P', 0),
  (70002, 70002, 3, 20, 20, 20, 1, 0, 0, 0, 0, 59.90, 59.90, 'P', 0),
  (70003, 70003, 1, 240, 240, 240, 1, 3, 3, 240, 242, 21.50, 21.50, 'P', 1),
  (70004, 70003, 3, 50, 50, 50, 1, 2, 2, 50, 51, 59.90, 59.90, 'P', 1),
  (70005, 70004, 2, 300, 300, 300, 1, 3, 0, 0, 0, 23.80, 23.80, 'P', 0),
  (70006, 70005, 1, 120, 120, 120, 1, 0, 0, 118, 119, 21.50, 21.50, 'P', 0),
  (70007, 70005, 4, 40, 40, 40, 1, 0, 0, 0, 0, 45.00, 45.00, 'P', 0),
  (70008, 70006, 2, 80, 80, 80, 1, 1, 1, 80, 81, 23.80, 23.80, 'P', 1),
  (70009, 70007, 1, 60, 60, 60, 1, 1, 1, 60, 61, 21.50, 21.50, 'P', 1),
  (70010, 70008, 5, 30, 30, 30, 1, 0, 0, 0, 0, 32.00, 32.00, 'P', 0),
  (70011, 70010, 1, 150, 150, 150, 1, 2, 2, 150, 152, 21.50, 21.50, 'P', 1),
  (70012, 70011, 4, 90, 90, 90, 1, 2, 2, 90, 91, 45.00, 45.00, 'P', 1),
  (70013, 70012, 5, 70, 70, 70, 1, 2, 2, 70, 71, 32.00, 32.00, 'P', 1),
  (70014, 70013, 1, 110, 110, 110, 1, 2, 2, 110, 111, 21.50, 21.50, 'P', 1),
  (70015, 70014, 2, 130, 130, 130, 1, 2, 2, 130, 131, 23.80, 23.80, 'P', 1),
  (70016, 70015, 3, 25, 25, 25, 1, 0, 0, 0, 0, 59.90, 59.90, 'P', 0),
  (70017, 70016, 3, 25, 25, 25, 1, 0, 0, 0, 0, 59.90, 59.90, 'P', 0),
  (70018, 70017, 4, 35, 35, 35, 1, 1, 1, 35, 36, 45.00, 45.00, 'P', 1),
  (70019, 70019, 2, 200, 200, 200, 1, 2, 2, 200, 202, 23.80, 23.80, 'P', 1),
  (70020, 70019, 5, 60, 60, 60, 1, 1, 1, 60, 61, 32.00, 32.00, 'P', 1),
  (70021, 70020, 1, 50, 50, 50, 1, 1, 0, 0, 0, 21.50, 21.50, 'P', 0);
-- A price of order 70001 still waits for its release.
INSERT INTO kovra_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao) VALUES (70001, 70001, 0);

-- The clerk's pending load list (70013 on it, kept off today's invoicing screen until it is
-- sent) and a load list handed to the route planner (70014, returned by it).
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda,
    usuario_visto, codigo_modalidade_frete, expedido, situacao) VALUES
  (70100, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()), 70002, 'FATURISTA', 0, 0, 'A'),
  (70101, 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()), 70001, 'FATURISTA', 0, 0, 'A');
UPDATE kovra_ven.pedido SET sequencial_romaneio = 70100, ordem_carregamento = 1 WHERE sequencial_pedido = 70013;
UPDATE kovra_ven.pedido SET sequencial_romaneio = 70101, ordem_carregamento = 1 WHERE sequencial_pedido = 70014;
INSERT INTO kovra_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (70014, 'R');
INSERT INTO kovra_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,
    sequencial_pedido, codigo_empresa) VALUES (70014, 701, 70014, 1);

-- Order 70017 was re-invoiced under return report 7001.
INSERT INTO kovra_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (7001, 70017);

-- Customer 1003 owes the plant: a slip overdue for ten days and a cheque returned, due
-- twenty days ago (a company that checks its defaulters asks before such an order is
-- loaded).
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    parcela, codigo_cliente, data_emissao, data_vencimento, valor, id_especie_cobranca) VALUES
  (70001, 1, 1, '70001', 1, 1003, trunc(oracle.sysdate()) - 40, trunc(oracle.sysdate()) - 10, 850.00, 26001);
INSERT INTO kovra_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_cliente, numero_cheque,
    data_vencimento, valor) VALUES (70001, 1, 1003, '000701', trunc(oracle.sysdate()) - 20, 1200.00);
INSERT INTO kovra_fin.motivo_devolucao_cheque (id_motivo_devolucao, descricao) VALUES
  (11, 'CHEQUE SEM FUNDOS - 1A APRESENTACAO');
INSERT INTO kovra_fin.movimento_cheque_pre (sequencial_movimento_cheque, sequencial_cheque_pre, tipo,
    id_motivo_devolucao, data_movimento) VALUES (70001, 70001, 2, 11, trunc(oracle.sysdate()) - 18);

-- Today's allocations for sale of the plant: region 70001 ("Sudoeste Goiano") and, for the
-- branch of inputs that sells by team, team 15; one cut sold beyond its allocation.
INSERT INTO kovra_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES
  (70001, 1, trunc(oracle.sysdate())), (70002, 3, trunc(oracle.sysdate()));
INSERT INTO kovra_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
VALUES (70001, 70001, 1), (70002, 70001, 2), (70003, 70001, 3), (70004, 70001, 4), (70005, 70002, 5);
INSERT INTO kovra_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial,
    quantidade_realocada, vendido) VALUES
  (70001, 70001, 1000, 200, 450), (70002, 70001, 800, 0, 300), (70003, 70001, 100, 0, 130), (70004, 70001, 0, 50, 0);
INSERT INTO kovra_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda, quantidade_inicial,
    quantidade_realocada, vendido) VALUES (70005, 70002, 500, 0, 120);

-- The branch of inputs loads by loading order and sells by team (team 15): three closed
-- approved orders of today for a load list. An observation of order 70003 prints with it.
UPDATE kovra_ven.parametros SET utiliza_ordem_carregamento = 1 WHERE codigo_empresa = 3;
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento, id_especie_cobranca,
    sequencial_regiao_venda, id_equipe_venda, data_emissao, data_entrega, situacao, fechado, codigo_modalidade_frete,
    tipo_frete, usuario_digitacao, usuario_criacao, data_criacao, situacao_sintegra) VALUES
  (70021, 70021, 3, 1001, 26001, 1, 23001, 1, 26001, 70001, 70002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H'),
  (70022, 70022, 3, 1004, 26001, 1, 23001, 1, 26001, 70001, 70002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1,
   'A', 1, 0, 'F', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H'),
  (70023, 70023, 3, 1002, 26001, 1, 23001, 1, 26001, 70001, 70002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 2,
   'A', 1, 0, 'C', 'FATURISTA', 'FATURISTA', oracle.sysdate() - 1.0/24, 'H');
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
    quantidade_original, peso, codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso,
    quantidade_peso_bruto, preco_unitario, valor_unitario, tipo_unidade_medida, expedido) VALUES
  (70022, 70021, 5, 40, 40, 40, 1, 0, 0, 0, 0, 32.00, 32.00, 'P', 0),
  (70023, 70022, 5, 25, 25, 25, 1, 0, 0, 0, 0, 32.00, 32.00, 'P', 0),
  (70024, 70023, 5, 60, 60, 60, 1, 0, 0, 0, 0, 32.00, 32.00, 'P', 0);
UPDATE kovra_ven.pedido SET observacao_pedido = 'ENTREGAR PELA DOCA 2' WHERE sequencial_pedido = 70003;

-- The branch of Cuiabá prints its orders with the model-B report.
UPDATE kovra_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 2;
