-- Stand-alone notes for the customers' pre-printed forms that continue over sheets
-- (192000-192999), ready for printing ('G'), each with its receivable titles "0-k":
--   192201  Lumaris (company 33, counter 9000): two items, one of 60 characters, a body
--           observation of 100 characters and additional data of 43; its number is
--           reserved at the first print;
--   192301  Lumaris's north plant (company 33): two items and additional data of 42
--           characters; its number is reserved too, printed "000000";
--   192401  Calvisa (company 33): addressed to the rural property 191001 (its description in
--           place of the street), a body observation of 200 characters.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais) VALUES
  (192201, 33, 9500, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1640.00, 1600.00, 40.00, 'C',
   0, 0, 16, 'CAIXAS', 170.00, 160.00, 191001, 'KVR-3E90', NULL,
   rpad('CARGA EMBARCADA EM CAMINHAO FRIGORIFICO LACRADO, LACRE 4471. ', 100, 'CONFERIDA '),
   'PAGAMENTO EM CONTA DO BANCO DO BRASIL 4471.'),
  (192301, 33, 9501, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 900.00, 900.00, 0, 'F',
   0, 0, 8, 'CAIXAS', 95.00, 90.00, NULL, NULL, NULL, 'ENTREGA NA FILIAL NORTE.',
   'PAGAMENTO EM CONTA DO BANCO DO BRASIL 4471'),
  (192401, 33, 9502, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1250.00, 1250.00, 0, 'F',
   0, 0, 10, 'CAIXAS', 130.00, 125.00, 191001, 'KVR-5F12', 191001,
   rpad('GADO PARA ABATE RECEBIDO NA PROPRIEDADE. ', 200, 'ROMANEIO 4471 '), NULL);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi) VALUES
  (192201, 192201, 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0),
  (192202, 192201, 2001, 'KG', 60, 60, rpad('PICANHA BOVINA RESFRIADA EM PECAS ', 60, 'EMBALADA '), 10.00, 600.00, 5101,
   '000', 12, 0),
  (192301, 192301, 1001, 'KG', 60, 60, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 600.00, 5101, '000', 12, 0),
  (192302, 192301, 0, '0', 0, NULL, 'SERVICO DE DESOSSA', 0, 300.00, 5101, '000', 0, 0),
  (192401, 192401, 1002, 'KG', 125, 125, 'TRASEIRO BOVINO RESFRIADO', 10.00, 1250.00, 5101, '000', 12, 0);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (192201, 0, 'ICMS', 1600.00, 12, 192.00, 192201, 1, 1, 5101, NULL),
       (192301, 0, 'ICMS', 600.00, 12, 72.00, 192301, 1, 1, 5101, NULL),
       (192401, 0, 'ICMS', 1250.00, 12, 150.00, 192401, 1, 1, 5101, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida)
  SELECT b + p, e, '0-' || p, p, c, DATE '2026-12-18', DATE '2026-12-18' + 14 * p, round(v / k, 2), 192000 + n
    FROM (VALUES (201, 33, 1002, 1640.00, 2, 192900), (301, 33, 1002, 900.00, 1, 192910),
                 (401, 33, 1002, 1250.00, 2, 192920)) t(n, e, c, v, k, b),
         generate_series(1, k) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 192000 AND 192999;
