-- Return notes on the long pre-printed forms (212000-212999), from the returns screen
-- "Devoluções Notas Saída", on company 2 and the order 212001 of customer 1002 (order category
-- 212001, which checks SUFRAMA; the customer has no SUFRAMA code):
--   212001 Pradela's: ten returned items and two discounts of its outbound note ("SF" 12 %,
--          "CO" 3 %): twelve rows, two sheets; two notes referred to; its ICMS rule observes
--   212002 Parvani's: fourteen items and the two discounts: sixteen rows, two sheets
--   212003 Mirabeno's: sixteen items and the two discounts: eighteen rows, two sheets; the
--          return's own observation
--   212004 Lumaris Norte's and 212005 Osmira's: three items each, the return's observation and
--          the incoming note's ICMS breakdown; with controla_formulario 0 each takes company 2's
--          next number when printed
--   212006 Estrova's: three items, the incoming note's observation
--   212007 Roscalia's and 212008 the newer Roscalia form's: three items each with their ICMS
--          rule's observation; numbered from company 2's sequence when printed. The fiscal-post
--          code they print is the installation's (an invented one here).
--   212009 Solvenda's: three items, the return's observation; its outbound note's ten volumes
--   212010 Sabrino's: three items with their batches (ledger entries 212001-212003), the ICMS
--          rule's note and the referenced notes' row; its outbound note's farm 212001 stands for
--          the address; numbered from company 2's sequence when printed. The registration text
--          and the declaration's last sentence are the installation's (invented ones here).
UPDATE kovra.config_kovra SET codigo_posto_fiscal = '0451-7', inscricao_devolucao = 'INSC. MAPA GO-000123-4',
  declaracao_devolucao = ' Av. das Industrias, 1500, Rio Verde/GO, agendamento (64) 3620-0000.';
-- the products sold by weight are their material's base product (one to the box)
UPDATE kovra_ven.produto SET quantidade_caixa = 1 WHERE sequencial_produto IN (1, 3) AND quantidade_caixa IS NULL;
INSERT INTO kovra_agr.propriedade_rural (id_propriedade_rural, nome, inscricao_estadual, endereco, cep, cidade, uf) VALUES
  (212001, 'FAZENDA BOA ESPERANCA', '10.987.654-3', 'RODOVIA GO-174, KM 30', '75900-000', 'RIO VERDE', 'GO');
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa) VALUES
  (212001, 'VENDA ZONA FRANCA', 1);
-- a sale's nature returns as 1202
UPDATE kovra_mat.natureza_operacao SET codigo_natureza_reversa = 1202 WHERE codigo_natureza_operacao = 5101;
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    destino, sequencial_categoria_pedido, codigo_natureza_operacao, observacao) VALUES
  (212001, 1, '000', '5101', 12, 'CO', 212001, 5101,
   'ICMS DIFERIDO CONFORME ART. 9 DO ANEXO XI DO RCTE, MERCADORIA DEVOLVIDA.');
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao)
VALUES (212001, 2, 1002, 212001, trunc(sysdate()) - 9);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    unidade_medida_faturamento, descricao_faturamento) VALUES
  (212001, 212001, 1, 10, 160, 'KG', 'DIANTEIRO BOVINO RESFRIADO EM PECAS'),
  (212002, 212001, 3, 8, 80, 'CX', 'PICANHA BOVINA EM CAIXA');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
    sequencial_categoria_pedido, sequencial_pedido, data_emissao, situacao) VALUES
  (212001, 5151, 2, 1002, 212001, 212001, trunc(sysdate()) - 8, 'I'),
  (212002, 5152, 2, 1002, 212001, 212001, trunc(sysdate()) - 7, 'I');
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
    peso, valor_unitario, codigo_unidade_medida) VALUES
  (212001, 212001, 1, 10, 160, 21.50, 'KG'),
  (212002, 212001, 3, 8, 80, 70.00, 'CX');
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor) VALUES
  (212001, 212001, 'SF', 12, 50.00),
  (212002, 212001, 'CO', 3, 20.00);

INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_cliente,
    data_emissao, data_entrada, total_produtos, valor_total, frete, despesas_acessorias, valor_ipi, peso_bruto,
    peso_liquido, especie_volumes, quantidade_volumes, placa_veiculo, tipo_frete, sequencial_transportadora,
    observacoes, situacao) VALUES
  (212001, 2, 5201, '1', 1002, trunc(sysdate()), trunc(sysdate()), 1500.00, 1430.00, 0, 0, 0, 62.000, 60.000,
   'CAIXAS', 10, 'QRT4B21', 'C', NULL, 'Devolução de mercadoria avariada.', 'F'),
  (212002, 2, 5202, '1', 1002, trunc(sysdate()), trunc(sysdate()), 1905.00, 1835.00, 0, 0, 0, 84.000, 80.000,
   'CAIXAS', 14, NULL, 'F', NULL, NULL, 'F'),
  (212003, 2, 5203, '1', 1002, trunc(sysdate()), trunc(sysdate()), 1600.00, 1530.00, 0, 0, 0, 84.000, 80.000,
   'CAIXAS', 16, NULL, 'F', NULL, NULL, 'F'),
  (212004, 2, 5204, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F'),
  (212005, 2, 5205, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F'),
  (212006, 2, 5206, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, 'QRT4B21', 'C', NULL, 'Devolução de três caixas recusadas.', 'F'),
  (212007, 2, 5207, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F'),
  (212008, 2, 5208, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F'),
  (212009, 2, 5209, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F'),
  (212010, 2, 5210, '1', 1002, trunc(sysdate()), trunc(sysdate()), 500.00, 500.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, valor_unitario,
    valor_total, codigo_situacao_tributaria, base_calculo_icms, icms, valor_icms_nfe, codigo_natureza_operacao) VALUES
  (212001, 212001, 10, 0, 1500.00, '000', 1200.00, 12, 144.00, 1202),
  (212002, 212002, 14, 0, 1905.00, '000', 1905.00, 12, 228.60, 1202),
  (212003, 212003, 16, 0, 1600.00, '000', 1600.00, 12, 192.00, 1202),
  (212004, 212004, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202),
  (212005, 212005, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202),
  (212006, 212006, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202),
  (212007, 212007, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202),
  (212008, 212008, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202),
  (212009, 212009, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202),
  (212010, 212010, 3, 0, 500.00, '000', 500.00, 12, 60.00, 1202);
INSERT INTO kovra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, id_tipo_imposto, base_calculo,
    imposto_creditado, codigo_tipo_tributacao, aliquota, codigo_natureza_operacao, observacoes) VALUES
  (212001, 212004, 1, 400.00, 48.00, 3, 12, 1202, 'ICMS DA DEVOLUCAO DE VENDA'),
  (212002, 212004, 1, 100.00, 7.00, 3, 7, 1202, NULL),
  (212003, 212005, 1, 500.00, 60.00, 3, 12, 1202, 'ICMS DA DEVOLUCAO');
INSERT INTO kovra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente,
    sequencial_transportadora, tipo_frete, sequencial_nota_saida, situacao, numero_nota_entrada, tipo_nota) VALUES
  (212001, 212001, 1002, NULL, 'C', 212001, 'A', NULL, 'NF'),
  (212002, 212002, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212003, 212003, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212004, 212004, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212005, 212005, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212006, 212006, 1002, NULL, 'C', 212001, 'A', NULL, 'NF'),
  (212007, 212007, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212008, 212008, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212009, 212009, 1002, NULL, 'F', 212001, 'A', NULL, 'NF'),
  (212010, 212010, 1002, NULL, 'F', 212001, 'A', NULL, 'NF');
UPDATE kovra_ven.devolucao_cliente SET observacao = 'Embalagens avariadas no transporte.' WHERE id_devolucao_cliente = 212009;
UPDATE kovra_mat.nota_saida SET quantidade_volumes = 10, id_propriedade_rural = 212001 WHERE sequencial_nota_saida = 212001;
UPDATE kovra_ven.devolucao_cliente SET observacao = 'Retorno de mercadoria recusada na entrega.'
 WHERE id_devolucao_cliente IN (212004, 212005);
UPDATE kovra_ven.devolucao_cliente SET observacao = 'Mercadoria devolvida pelo cliente:' || chr(13) || chr(10) ||
  'embalagens violadas no descarregamento.' WHERE id_devolucao_cliente = 212003;
INSERT INTO kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) VALUES
  (212001, 212001, 212001), (212002, 212001, 212002), (212003, 212002, 212001), (212004, 212003, 212001),
  (212005, 212004, 212001), (212006, 212005, 212001), (212007, 212006, 212001),
  (212008, 212007, 212001), (212009, 212008, 212001), (212010, 212009, 212001),
  (212011, 212010, 212001);
-- 212001: six of the product sold by weight, four of the one sold by the box
INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao,
    codigo_situacao_tributaria, codigo_almoxarifado)
SELECT 212000 + g, 212001, 212001, CASE WHEN g <= 6 THEN 1 ELSE 3 END, CASE WHEN g <= 6 THEN 5 ELSE 1 END,
       CASE WHEN g <= 6 THEN 10 ELSE 8 END, CASE WHEN g <= 6 THEN 21.50 ELSE 70.00 END,
       CASE WHEN g <= 6 THEN 215.00 ELSE 70.00 END, 1202, '000', 1
  FROM generate_series(1, 10) g;
-- 212002: eight by weight, six by the box
INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao,
    codigo_situacao_tributaria, codigo_almoxarifado)
SELECT 212100 + g, 212002, 212003, CASE WHEN g <= 8 THEN 1 ELSE 3 END, CASE WHEN g <= 8 THEN 5 ELSE 1 END,
       CASE WHEN g <= 8 THEN 10 ELSE 8 END, CASE WHEN g <= 8 THEN 15.00 ELSE 70.00 END,
       CASE WHEN g <= 8 THEN 150.00 ELSE 70.00 END, 1202, '000', 1
  FROM generate_series(1, 14) g;
-- 212003: eight by weight, eight by the box
INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao,
    codigo_situacao_tributaria, codigo_almoxarifado)
SELECT 212300 + g, 212003, 212004, CASE WHEN g <= 8 THEN 1 ELSE 3 END, CASE WHEN g <= 8 THEN 5 ELSE 1 END,
       CASE WHEN g <= 8 THEN 10 ELSE 8 END, CASE WHEN g <= 8 THEN 15.00 ELSE 50.00 END,
       CASE WHEN g <= 8 THEN 150.00 ELSE 50.00 END, 1202, '000', 1
  FROM generate_series(1, 16) g;
-- 212004 to 212010: two by weight, one by the box
INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao,
    codigo_situacao_tributaria, codigo_almoxarifado)
SELECT 212500 + 10 * d + g, 212003 + d, 212004 + d, CASE WHEN g <= 2 THEN 1 ELSE 3 END, CASE WHEN g <= 2 THEN 5 ELSE 1 END,
       10, CASE WHEN g <= 2 THEN 15.00 ELSE 20.00 END, CASE WHEN g <= 2 THEN 150.00 ELSE 200.00 END, 1202, '000', 1
  FROM generate_series(1, 7) d, generate_series(1, 3) g;
-- 212010's batches and the stock-ledger entries they came in by
INSERT INTO kovra_ven.conta_corrente_produto (sequencial_conta_corrente, codigo_empresa, sequencial_produto,
    codigo_almoxarifado, operacao, data_movimento, quantidade, peso) VALUES
  (212001, 2, 1, 1, 'E', trunc(sysdate()), 5, 10), (212002, 2, 1, 1, 'E', trunc(sysdate()), 5, 10),
  (212003, 2, 3, 1, 'E', trunc(sysdate()), 1, 10);
INSERT INTO kovra_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item,
    sequencial_conta_corrente, numero_lote) VALUES
  (212001, 212571, 212001, 'L2120-01'), (212002, 212572, 212002, 'L2120-02'), (212003, 212573, 212003, 'L2120-03');
