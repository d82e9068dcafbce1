-- Stand-alone notes for the continuous forms (192000-192199), ready for printing ('G'), each
-- keeping its own number (below its company's counter). Corvelo, company 33:
--   192101  five items (one description past the form's 38 characters), a promotional
--           discount of 2%, three titles of which two share due date and value (two
--           installment lines), a body observation of 60 characters;
--   192102  thirteen items: a second sheet carrying the first twelve;
--   192103  ten items and one title: the installment heading and the title fill the
--           sheet's twelfth line, the totals go on a sheet of their own.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, desconto, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais) VALUES
  (192101, 33, 9601, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 2474.50, 2525.00, 50.50, 0, 'F',
   0, 0, 18, 'CAIXAS', 190.00, 185.00, 191001, 'KVR-1C01', NULL,
   rpad('ENTREGAR NA CAMARA FRIA 3 DO CENTRO DE DISTRIBUICAO ', 60, 'GOIAS '), NULL),
  (192102, 33, 9602, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 130.00, 130.00, 0, 0, 'F',
   0, 0, 13, 'CAIXAS', 14.00, 13.00, NULL, NULL, NULL, NULL, NULL),
  (192103, 33, 9603, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 100.00, 100.00, 0, 0, 'F',
   0, 0, 10, 'CAIXAS', 11.00, 10.00, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi) VALUES
  (192101, 192101, 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0),
  (192102, 192101, 2001, 'KG', 50, 50, 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS', 12.50, 625.00, 5101, '000', 12, 0),
  (192103, 192101, 1002, 'KG', 20, 20, 'TRASEIRO BOVINO RESFRIADO', 20.00, 400.00, 5101, '000', 12, 0),
  (192104, 192101, 1001, 'KG', 10, 10, 'COSTELA BOVINA CONGELADA', 30.00, 300.00, 5101, '000', 12, 0),
  (192105, 192101, 1001, 'KG', 5, 5, 'FIGADO BOVINO CONGELADO', 40.00, 200.00, 5101, '000', 12, 0);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi)
  SELECT b + g, n, 1001, 'KG', 1, 1, 'DIANTEIRO BOVINO RESFRIADO ' || g, 10.00, 10.00, 5101,
         '000', 12, 0
    FROM (VALUES (192102, 13, 192120), (192103, 10, 192140)) t(n, k, b), generate_series(1, k) g;
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo, percentual)
VALUES (192101, 192101, 50.50, 'PR', 2);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida) VALUES
  (192111, 33, '9601-1', 1, 1002, DATE '2026-12-18', DATE '2027-01-15', 824.84, 192101),
  (192112, 33, '9601-2', 2, 1002, DATE '2026-12-18', DATE '2027-02-15', 824.83, 192101),
  (192113, 33, '9601-3', 3, 1002, DATE '2026-12-18', DATE '2027-02-15', 824.83, 192101),
  (192131, 33, '9603-1', 1, 1002, DATE '2026-12-18', DATE '2027-01-20', 100.00, 192103);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_titulo_receber BETWEEN 192100 AND 192199;
-- Tovessas's Lindaro plant, Vantero's continuous form, Felgana's and Corimba's, company 1
-- (SIF 1234) unless named, each with its receivable titles "0-k" that the first print
-- renumbers:
--   192001  Tovessas Lindaro: three items, one of 100 characters; freight CIF (the body's
--           freight sentence), eight titles (seven print), a body observation, additional
--           data of 141 characters (140 print);
--   192002  Tovessas Lindaro: 33 items, one past the first sheet;
--   192011  continuous form: nine products of nine classifications (the fifth and the ninth
--           on the list's second and third rows), five titles (four print), additional data
--           of 150 characters;
--   192012  continuous form: 26 items, one past the first sheet;
--   192021  Felgana: three items, five titles (four print), freight paid by the customer;
--   192022  Felgana: 25 items, one past the first sheet;
--   192031  Corimba (company 6, its firm a setting): three items, six titles;
--   192032  Corimba: 26 items, one past the first sheet.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, desconto, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais) VALUES
  (192001, 1, 1171, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 2040.00, 2000.00, 0, 40.00, 'C',
   0, 0, 20, 'CAIXAS', 210.00, 200.00, 191001, 'KVR-2L01', NULL, 'CARGA LACRADA, LACRE 8812.',
   rpad('MERCADORIA MANTIDA ENTRE 0 E 4 GRAUS. ', 141, 'CONSERVAR RESFRIADA. ')),
  (192002, 1, 1172, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 330.00, 330.00, 0, 0, 'F',
   0, 0, 33, 'CAIXAS', 35.00, 33.00, NULL, NULL, NULL, NULL, NULL),
  (192011, 1, 1173, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 900.00, 900.00, 0, 0, 'F',
   0, 0, 9, 'CAIXAS', 95.00, 90.00, 191001, 'KVR-2C11', NULL, 'PEDIDO 8813.',
   rpad('MERCADORIA MANTIDA ENTRE 0 E 4 GRAUS. ', 150, 'CONSERVAR RESFRIADA. ')),
  (192012, 1, 1174, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 260.00, 260.00, 0, 0, 'F',
   0, 0, 26, 'CAIXAS', 28.00, 26.00, NULL, NULL, NULL, NULL, NULL),
  (192021, 1, 1175, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1530.00, 1500.00, 0, 30.00, 'F',
   0, 0, 15, 'CAIXAS', 160.00, 150.00, 191001, 'KVR-2F21', NULL, NULL, 'ENTREGA NA FILIAL FELGANA.'),
  (192022, 1, 1176, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 250.00, 250.00, 0, 0, 'F',
   0, 0, 25, 'CAIXAS', 27.00, 25.00, NULL, NULL, NULL, NULL, NULL),
  (192031, 6, 5951, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1200.00, 1200.00, 0, 0, 'F',
   0, 0, 12, 'CAIXAS', 130.00, 120.00, 191001, 'KVR-2K31', NULL, NULL, 'ENTREGA NA PLANTA CORIMBA.'),
  (192032, 1, 1177, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 260.00, 260.00, 0, 0, 'F',
   0, 0, 26, 'CAIXAS', 28.00, 26.00, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi) VALUES
  (192001, 192001, 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0),
  (192002, 192001, 2001, 'KG', 50, 50, rpad('PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS ', 100, 'SELECIONADAS '),
   12.00, 600.00, 5101, '000', 12, 0),
  (192003, 192001, 1002, 'KG', 20, 20, 'TRASEIRO BOVINO RESFRIADO', 20.00, 400.00, 5101, '000', 12, 0),
  (192021, 192021, 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0),
  (192022, 192021, 1002, 'KG', 20, 20, 'TRASEIRO BOVINO RESFRIADO', 20.00, 400.00, 5101, '000', 12, 0),
  (192023, 192021, 1001, 'KG', 10, 10, 'COSTELA BOVINA CONGELADA', 10.00, 100.00, 5101, '000', 12, 0),
  (192031, 192031, 1001, 'KG', 60, 60, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 600.00, 5101, '000', 12, 0),
  (192032, 192031, 1002, 'KG', 20, 20, 'TRASEIRO BOVINO RESFRIADO', 20.00, 400.00, 5101, '000', 12, 0),
  (192033, 192031, 1001, 'KG', 20, 20, 'COSTELA BOVINA CONGELADA', 10.00, 200.00, 5101, '000', 12, 0);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi)
  SELECT 192010 + g, 192011, 181000 + g, 'KG', 10, 10, 'CORTE BOVINO ' || g, 10.00, 100.00, 5101, '000', 12, 0
    FROM generate_series(1, 9) g
  UNION ALL
  SELECT b + g, n, 1001, 'KG', 1, 1, 'DIANTEIRO BOVINO RESFRIADO ' || g, 10.00, 10.00, 5101, '000', 12, 0
    FROM (VALUES (192002, 33, 192160), (192012, 26, 192210), (192022, 25, 192240), (192032, 26, 192270)) t(n, k, b),
         generate_series(1, k) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (192001, 0, 'ICMS', 2000.00, 12, 240.00, 192001, 1, 1, 5101, NULL),
       (192011, 0, 'ICMS', 900.00, 12, 108.00, 192011, 1, 1, 5101, NULL),
       (192021, 0, 'ICMS', 1500.00, 12, 180.00, 192021, 1, 1, 5101, NULL),
       (192031, 0, 'ICMS', 1200.00, 12, 144.00, 192031, 1, 1, 5101, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida)
  SELECT b + p, e, '0-' || p, p, 1002, DATE '2026-12-18', DATE '2026-12-18' + 7 * p, round(v / k, 2), n
    FROM (VALUES (192001, 1, 2040.00, 8, 192050), (192011, 1, 900.00, 5, 192060), (192021, 1, 1530.00, 5, 192070),
                 (192031, 6, 1200.00, 6, 192080)) t(n, e, v, k, b),
         generate_series(1, k) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_titulo_receber BETWEEN 192050 AND 192099;
