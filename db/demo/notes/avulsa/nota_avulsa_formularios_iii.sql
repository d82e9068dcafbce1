-- Stand-alone notes for the customers' pre-printed forms of Carvela, Estrova, Nebrisa,
-- Ulmora, Pradela, Parvani and Trelona (201000-201999), ready for printing ('G'), each with
-- its receivable titles "0-k" that the first print renumbers; in series 2, numbered below the
-- companies' counters so that printing them leaves the counters as they are:
--   201101  Estrova (company 1): freight CIF, five titles (four print), a description of 46
--           characters, a body observation and additional data, one ICMS row;
--   201102  company 3: printed from Estrova's, Nebrisa's or Ulmora's form, it goes on Teluma's;
--   201201  Nebrisa (company 1): freight paid by the customer, two titles;
--   201301  Ulmora (company 1): no carrier, no ICMS;
--   201401  Carvela (company 1): two products and a text line of 201 characters;
--   201402  Carvela's CP plant (company 1): three products, one of 60 characters;
--   201501  Carvela's chemical-products company (company 6): two products, three titles, two
--           of them due on one day;
--   201601  Pradela (company 1): two products, a service of 60 characters with income tax
--           withheld and a short one, four titles, the carrier's CNPJ without punctuation;
--   201701  Parvani (company 1): two products, one service, three titles, additional data of
--           121 characters;
--   201801  Trelona (company 1): products and services, a promotional discount, seven titles
--           (six print) under the payment condition "30/60 DIAS", the tax observation of its
--           ICMS rows.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais) VALUES
  (201101, 1, 1101, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1640.00, 1600.00, 40.00, 'C',
   0, 0, 16, 'CAIXAS', 170.00, 160.00, 191001, 'KVR-7A01', NULL, 'PEDIDO 4471 DO CLIENTE, ENTREGA NO CENTRO DE DISTRIBUICAO.',
   'MERCADORIA MANTIDA ENTRE 0 E 4 GRAUS DURANTE O TRANSPORTE.'),
  (201102, 3, 310, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 600.00, 500.00, 0, 'F',
   0, 0, 2, 'CAIXAS', 52.00, 50.00, NULL, NULL, NULL, NULL, NULL),
  (201201, 1, 1102, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1230.00, 1200.00, 30.00, 'F',
   0, 0, 12, 'CAIXAS', 125.00, 120.00, 191001, 'KVR-7B02', NULL, NULL, 'DESCARGA POR CONTA DO DESTINATARIO.'),
  (201301, 1, 1103, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 900.00, 900.00, 0, 'F',
   0, 0, 9, 'CAIXAS', 93.00, 90.00, NULL, NULL, NULL, 'RETIRADO PELO PROPRIO CLIENTE.', NULL),
  (201401, 1, 1104, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1800.00, 1800.00, 0, 'F',
   0, 0, 18, 'CAIXAS', 185.00, 180.00, 191001, 'KVR-7C03', NULL, 'PEDIDO 5120 DO CLIENTE.',
   'PRODUTO DE ORIGEM ANIMAL INSPECIONADO.'),
  (201402, 1, 1105, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1500.00, 1500.00, 0, 'F',
   0, 0, 15, 'CAIXAS', 155.00, 150.00, NULL, NULL, NULL, NULL, 'EXPEDIDO PELA PLANTA CP.'),
  (201501, 6, 5901, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 960.00, 960.00, 0, 'F',
   0, 0, 4, 'BOMBONAS', 210.00, 200.00, 191001, 'KVR-7D04', NULL, 'PRODUTO QUIMICO CLASSE 8, ONU 1824.',
   'TRANSPORTE CONFORME RESOLUCAO DE PRODUTOS PERIGOSOS.'),
  (201601, 1, 1106, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 2100.00, 1500.00, 0, 'F',
   0, 0, 10, 'CAIXAS', 105.00, 100.00, 191002, 'KVR-7E05', NULL, 'DESOSSA E EMBALAGEM NA UNIDADE DO CLIENTE.',
   'SERVICOS SUJEITOS A RETENCAO NA FONTE.'),
  (201701, 1, 1107, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1700.00, 1500.00, 0, 'F',
   0, 0, 10, 'CAIXAS', 105.00, 100.00, 191001, 'KVR-7F06', NULL, 'ENTREGA PROGRAMADA PARA SEGUNDA-FEIRA.',
   rpad('ISS RECOLHIDO NO MUNICIPIO DO PRESTADOR CONFORME LEI COMPLEMENTAR 116/2003. ', 121, 'OBSERVACAO')),
  (201801, 1, 1108, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1750.00, 1500.00, 0, 'F',
   0, 0, 10, 'CAIXAS', 105.00, 100.00, 191001, 'KVR-7G07', NULL, 'PEDIDO 6120 COM DESCONTO PROMOCIONAL DE FIM DE ANO.',
   'ENTREGA NA DOCA 3.');
UPDATE kovra_mat.nota_saida SET sequencial_condicao_pagamento = 1 WHERE sequencial_nota_saida = 201801;
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo, percentual)
VALUES (201801, 201801, 75.00, 'PR', 5);
INSERT INTO kovra_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
  codigo_tipo_tributacao, codigo_empresa, observacao) VALUES
  (201801, 5101, 1, 1, 1, 'ICMS DA VENDA DE CARNES RECOLHIDO POR SUBSTITUICAO CONFORME REGIME ESPECIAL DO ESTADO.');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi, ipi_valor, irrf, iss) VALUES
  (201101, 201101, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0, 0, 0),
  (201102, 201101, 'P', 2001, 'KG', 60, 60, rpad('PICANHA BOVINA RESFRIADA EM PECAS ', 46, 'EMBALADA '), 10.00, 600.00,
   5101, '000', 12, 0, 0, 0, 0),
  (201103, 201102, 'P', 1001, 'KG', 50, 50, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 500.00, 5101, '000', 12, 0, 0, 0, 0),
  (201104, 201102, 'S', 901, 'HR', 2, NULL, 'DESOSSA NA UNIDADE DO CLIENTE', 50.00, 100.00, 5933, '000', 0, 0, 0, 0, 5),
  (201201, 201201, 'P', 1002, 'KG', 120, 120, 'TRASEIRO BOVINO RESFRIADO', 10.00, 1200.00, 5101, '000', 12, 0, 0, 0, 0),
  (201301, 201301, 'P', 1001, 'KG', 90, 90, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 900.00, 5101, '041', 0, 0, 0, 0, 0),
  (201401, 201401, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0, 0, 0),
  (201402, 201401, 'P', 2001, 'KG', 40, 40, 'PICANHA BOVINA RESFRIADA', 20.00, 800.00, 5101, '000', 12, 0, 0, 0, 0),
  (201403, 201401, 'P', 0, '0', 0, NULL,
   rpad('PRODUTOS ACONDICIONADOS EM CAIXAS DE PAPELAO ONDULADO COM SACO PLASTICO INTERNO, ', 201, 'PALETIZADAS'),
   0, 0, 5101, '000', 0, 0, 0, 0, 0),
  (201404, 201402, 'P', 1001, 'KG', 50, 50, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 500.00, 5101, '000', 12, 0, 0, 0, 0),
  (201405, 201402, 'P', 1002, 'KG', 50, 50, rpad('TRASEIRO BOVINO RESFRIADO EM PECAS ', 60, 'EMBALADO '), 10.00, 500.00,
   5101, '000', 12, 0, 0, 0, 0),
  (201406, 201402, 'P', 2001, 'KG', 25, 25, 'PICANHA BOVINA RESFRIADA', 20.00, 500.00, 5101, '000', 12, 0, 0, 0, 0),
  (201501, 201501, 'P', 3001, 'KG', 100, 100, 'HIDROXIDO DE SODIO EM SOLUCAO 50%', 6.00, 600.00, 5101, '000', 18, 5, 30.00,
   0, 0),
  (201502, 201501, 'P', 3002, 'KG', 100, 100, 'HIPOCLORITO DE SODIO 12%', 3.60, 360.00, 5101, '000', 18, 5, 18.00, 0, 0),
  (201601, 201601, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0, 0, 0),
  (201602, 201601, 'P', 2001, 'KG', 25, 25, 'PICANHA BOVINA RESFRIADA', 20.00, 500.00, 5101, '000', 12, 0, 0, 0, 0),
  (201603, 201601, 'S', 901, 'HR', 10, NULL, rpad('DESOSSA TERCEIRIZADA EM SALA CLIMATIZADA ', 60, 'COM VACUO '), 50.00, 500.00,
   5933, '000', 0, 0, 0, 1.5, 5),
  (201604, 201601, 'S', 902, 'HR', 2, NULL, 'LIMPEZA DA SALA', 50.00, 100.00, 5933, '000', 0, 0, 0, 0, 5),
  (201701, 201701, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0, 0, 0),
  (201702, 201701, 'P', 1002, 'KG', 50, 50, 'TRASEIRO BOVINO RESFRIADO', 10.00, 500.00, 5101, '000', 12, 0, 0, 0, 0),
  (201703, 201701, 'S', 901, 'HR', 4, NULL, 'EMBALAGEM A VACUO', 50.00, 200.00, 5933, '000', 0, 0, 0, 0, 5),
  (201801, 201801, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0, 0, 0),
  (201802, 201801, 'P', 2001, 'KG', 25, 25, rpad('PICANHA BOVINA RESFRIADA EM PECAS ', 50, 'EMBALADA '), 20.00, 500.00,
   5101, '000', 12, 0, 0, 0, 0),
  (201803, 201801, 'S', 901, 'HR', 5, NULL, rpad('DESOSSA TERCEIRIZADA EM SALA CLIMATIZADA ', 100, 'COM VACUO '), 50.00, 250.00,
   5933, '000', 0, 0, 0, 0, 5);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (201101, 0, 'ICMS', 1600.00, 12, 192.00, 201101, 1, 1, 5101, 'REGIME ESPECIAL CARNES'),
       (201102, 0, 'ICMS', 500.00, 12, 60.00, 201102, 1, 1, 5101, NULL),
       (201201, 0, 'ICMS', 1200.00, 12, 144.00, 201201, 1, 1, 5101, NULL),
       (201401, 0, 'ICMS', 1800.00, 12, 216.00, 201401, 1, 1, 5101, NULL),
       (201402, 0, 'ICMS', 1500.00, 12, 180.00, 201402, 1, 1, 5101, NULL),
       (201501, 0, 'ICMS', 960.00, 18, 172.80, 201501, 1, 1, 5101, NULL),
       (201601, 0, 'ICMS', 1500.00, 12, 180.00, 201601, 1, 1, 5101, NULL),
       (201602, 0, 'ISS', 600.00, 5, 30.00, 201601, 11, 1, 5933, NULL),
       (201701, 0, 'ICMS', 1500.00, 12, 180.00, 201701, 1, 1, 5101, NULL),
       (201702, 0, 'ISS', 200.00, 5, 10.00, 201701, 11, 1, 5933, NULL),
       (201801, 0, 'ICMS', 1500.00, 12, 180.00, 201801, 1, 1, 5101, NULL),
       (201802, 0, 'ISS', 250.00, 5, 12.50, 201801, 11, 1, 5933, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida)
  SELECT b + p, e, '0-' || p, p, c, DATE '2026-12-18', DATE '2026-12-18' + 14 * p, round(v / k, 2), 201000 + n
    FROM (VALUES (101, 1, 1002, 1640.00, 5, 201900), (102, 3, 1002, 600.00, 1, 201910),
                 (201, 1, 1002, 1230.00, 2, 201920), (301, 1, 1002, 900.00, 1, 201930),
                 (401, 1, 1002, 1800.00, 2, 201940), (402, 1, 1002, 1500.00, 1, 201950),
                 (601, 1, 1002, 2100.00, 4, 201970), (701, 1, 1002, 1700.00, 3, 201980),
                 (801, 1, 1002, 1750.00, 7, 201990)) t(n, e, c, v, k, b),
         generate_series(1, k) p;
-- the chemical company's titles: two due on one day, one a fortnight later
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida) VALUES
  (201961, 6, '0-1', 1, 1002, DATE '2026-12-18', DATE '2027-01-01', 320.00, 201501),
  (201962, 6, '0-2', 2, 1002, DATE '2026-12-18', DATE '2027-01-01', 320.00, 201501),
  (201963, 6, '0-3', 3, 1002, DATE '2026-12-18', DATE '2027-01-15', 320.00, 201501);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 201000 AND 201999;
