-- Orders spread over stores and dates, and cuts (rows 73000–73499).
-- The network SUPERMERCADOS REDE BOA: head office 73001 and its stores 73002, 73003 and
-- 73004 (blocked), clients of agent 26001 with 71001's terms. Open order 73001 of the head
-- office is to be distributed over the stores (two items: 10 kg of picanha, 40 kg of alcatra).
-- Cuts (the buttons show where the company's "corte_automatico_pedido" is on): the head
-- office's orders 73003 and 73004 hold cuts in stock, without weighed stock and discarded.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa, cep,
    tipo_pessoa) VALUES
  (73001, 73001, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA MATRIZ', '33.444.555/0001-07', 'SP', 1, '01310-100', 'J'),
  (73002, 73002, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA CENTRO', '33.444.555/0002-98', 'SP', 1, '01310-100', 'J'),
  (73003, 73003, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA MOOCA', '33.444.555/0003-79', 'SP', 1, '01310-100', 'J'),
  (73004, 73004, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA LAPA', '33.444.555/0004-50', 'SP', 1, '01310-100', 'J');
INSERT INTO kovra_fin.cliente
SELECT (jsonb_populate_record(NULL::kovra_fin.cliente, to_jsonb(c) || jsonb_build_object(
          'codigo_cliente', n.codigo, 'id_entidade', n.codigo, 'razao_social', n.razao, 'nome_fantazia', n.fantasia,
          'cgc', n.cgc, 'cgc_matriz', n.matriz, 'limite_credito', 5000))).*
  FROM kovra_fin.cliente c,
       (VALUES (73001, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA MATRIZ', '33.444.555/0001-07', NULL),
               (73002, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA CENTRO', '33.444.555/0002-98', '33.444.555/0001-07'),
               (73003, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA MOOCA', '33.444.555/0003-79', '33.444.555/0001-07'),
               (73004, 'SUPERMERCADOS REDE BOA LTDA', 'REDE BOA LAPA', '33.444.555/0004-50', '33.444.555/0001-07'))
         n (codigo, razao, fantasia, cgc, matriz)
 WHERE c.codigo_cliente = 71001;
INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT c, 26001 FROM generate_series(73001, 73004) c;
INSERT INTO kovra_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)
SELECT c, 23001, 1 FROM generate_series(73001, 73004) c;
INSERT INTO kovra_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao)
SELECT c, 26001, 1 FROM generate_series(73001, 73004) c;
INSERT INTO kovra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo, usuario,
    tipo_motivo) VALUES (73001, 73004, trunc(oracle.sysdate()) - 2, 'B', 'CHEQUE DEVOLVIDO', 'SUPERVISOR', 1);

-- The demo's orders are copies of open order 70002, with their own keys, clients and items.
CREATE TEMPORARY TABLE pedido_demo (sequencial numeric, cliente numeric, categoria numeric, fechado numeric,
    situacao varchar, rede numeric, filho numeric);
INSERT INTO pedido_demo VALUES
  (73001, 73001, 1, 0, 'A', 1, 0),       -- to distribute over the stores
  (73002, 73002, 73001, 0, 'A', 0, 1),   -- the Centro store's, split over two delivery dates
  (73003, 73001, 1, 1, 'A', 0, 0),       -- cuts: one by weight, one by boxes, both in stock
  (73004, 73001, 1, 1, 'A', 0, 0),       -- cuts: one without stock, one discarded
  (73005, 73001, 1, 0, 'A', 0, 0);       -- the head office's open order the cuts come back to
-- a category whose orders may be split into child orders of the same client
INSERT INTO kovra_ven.categoria_pedido
SELECT (jsonb_populate_record(NULL::kovra_ven.categoria_pedido, to_jsonb(c) || jsonb_build_object(
          'sequencial_categoria_pedido', 73001, 'descricao', 'VENDA COM ENTREGAS PARCIAIS',
          'permite_distribuir_pedido', 1))).*
  FROM kovra_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = 1;
INSERT INTO kovra_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "default")
VALUES (73001, 26001, 0);
INSERT INTO kovra_ven.pedido
SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) || jsonb_build_object(
          'sequencial_pedido', d.sequencial, 'numero_pedido', d.sequencial, 'codigo_cliente', d.cliente,
          'sequencial_categoria_pedido', d.categoria, 'fechado', d.fechado, 'situacao', d.situacao,
          'distribuicao_rede', d.rede, 'distribuir_pedido_filho', d.filho, 'sequencial_romaneio', NULL,
          'sequencial_condicao_pagamento', 2, 'codigo_condicao_pagamento', 2))).*
  FROM kovra_ven.pedido p, pedido_demo d WHERE p.sequencial_pedido = 70002;
INSERT INTO kovra_ven.item_pedido
SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
          'sequencial_item_pedido', n.item, 'sequencial_pedido', n.pedido, 'sequencial_produto', n.produto,
          'quantidade', n.quantidade, 'quantidade_original', n.original, 'tipo_unidade_medida', n.unidade,
          'valor_unitario', n.valor, 'valor_unitario_tabela', n.valor, 'peso_medio_estoque', n.peso_medio,
          'quantidade_corte', n.corte, 'data_corte', CASE WHEN n.corte > 0 THEN trunc(oracle.sysdate()) - 1 END,
          'usuario_corte', CASE WHEN n.corte > 0 THEN 'FATURISTA' END,
          'justificativa_corte', CASE WHEN n.corte > 0 THEN 'FALTA DE PRODUTO NA CAMARA' END,
          'quantidade_resgatada', CASE WHEN n.corte > 0 THEN 0 END,
          'data_descarte', CASE WHEN n.descartado THEN trunc(oracle.sysdate()) END,
          'usuario_descarte', CASE WHEN n.descartado THEN 'SUPERVISOR' END))).*
  FROM kovra_ven.item_pedido i,
       (VALUES (73001, 73001, 3, 10, 10, 'P', 59.90, NULL, NULL, false),
               (73002, 73001, 4, 40, 40, 'P', 45.00, NULL, NULL, false),
               (73003, 73002, 3, 20, 20, 'P', 59.90, NULL, NULL, false),
               (73004, 73003, 3, 8, 10, 'P', 59.90, 20, 2, false),        -- 2 kg of picanha, in stock
               (73005, 73003, 4, 6, 10, 'U', 12.00, 30, 4, false),        -- 4 boxes of alcatra, in stock
               (73006, 73004, 72001, 7, 10, 'P', 52.00, 30, 3, false),    -- 3 kg of sirloin, none weighed in stock
               (73007, 73004, 1, 15, 20, 'P', 21.50, 80, 5, true),        -- discarded
               (73008, 73005, 3, 5, 5, 'P', 59.90, 20, NULL, false))
         n (item, pedido, produto, quantidade, original, unidade, valor, peso_medio, corte, descartado)
 WHERE i.sequencial_item_pedido = 70002;
DROP TABLE pedido_demo;

-- The sirloin in stock is one box not yet weighed: counted, never reclaimed.
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
    codigo_almoxarifado, peso, peso_embalagem, distribuido)
SELECT 73001, 73006, 72001, l.codigo_almoxarifado, 0, 0, 0 FROM kovra_ven.item_pedido_lote l
 WHERE l.sequencial_produto = 3 ORDER BY l.id_item_pedido_lote LIMIT 1;

-- Order 73002 goes out on two dates, its picanha split 12 + 8.
INSERT INTO kovra_ven.pedido_distrib_rede_entrega (id_pedido_distr_rede_entrega, sequencial_pedido, data_entrega)
VALUES (73001, 73002, trunc(oracle.sysdate()) + 1), (73002, 73002, trunc(oracle.sysdate()) + 3);
INSERT INTO kovra_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
    codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2) VALUES (73001, 73003, 73002, 12, 73002, 8);
