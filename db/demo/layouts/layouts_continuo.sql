-- Notes of the continuous forms (Vantero continuous, Felgana, Corimba), load list 33201:
--   33201 company 2, every kind of body row (products, a promotional discount, the seal,
--         the body observation, the delivery place, the dispensed ICMS), freight, five titles
--         and an amount in words of two lines;
--   33202 company 33 of "MS" with freight: the ICMS on the freight in the body;
--   33203 fifty product rows and nothing else, for the carry-over from sheet to sheet;
--   33204 ten titles (Felgana prints nine), freight only in the totals;
--   33205 nine products and the seal, one observation and seven titles (Corimba prints six).
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade)
  VALUES (33, 'FRIGORIFICO PANTANAL DO SUL LTDA', 'PANTANAL', '33.444.555/0001-06', '283344556', 'MS', 'FRIG')
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (33, 9000)
  ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE kovra_ven.parametros SET observacao_local_entrega = 'ENTREGA AGENDADA: APRESENTAR ESTA NOTA NA PORTARIA'
 WHERE codigo_empresa = 2 AND observacao_local_entrega IS NULL;
-- a load list without seal, so that the long note holds product rows only
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao, placa_veiculo, numero_lacre,
  codigo_motorista, sequencial_transportadora)
  VALUES (33201, 2, DATE '2026-12-01', 'F', 'QWE4R56', NULL, 33001, 33001);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, local_entrega, endereco_entrega, numero_entrega,
  bairro_entrega, cidade_entrega, uf_entrega, cep_entrega) VALUES
  (33201, 2, 33001, 1, DATE '2026-12-01', 33001, 33201, 'F', 0, 'CD EMPORIO PAULISTA - LAPA', 'RUA GUAICURUS', '1200',
   'LAPA', 'SAO PAULO', 'SP', '05033-002'),
  (33202, 33, 33001, 1, DATE '2026-12-01', 33201, 33202, 'F', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (33203, 2, 33001, 1, DATE '2026-12-01', 33201, 33203, 'F', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (33204, 2, 33001, 1, DATE '2026-12-01', 33201, 33204, 'F', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (33205, 2, 33001, 1, DATE '2026-12-01', 33001, 33205, 'F', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, aliquota_frete, sequencial_transportadora,
  observacoes, observacoes_corpo) VALUES
  (33201, 2, 33201, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33001, 'G', 'A', 33001, 33201, 777777.77, 7810.00, 300, 312,
   30, 'CAIXAS', 'SORVENTO', 'C', 150.00, 0, 33001, 'PRODUTO INSPECIONADO. MANTER REFRIGERADO ENTRE 0 E 4 GRAUS.',
   'LOTE 33201 - ABATE DE HOJE'),
  (33202, 33, 33202, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33001, 'G', 'A', 33201, 33202, 4610.00, 4460.00, 220, 230,
   22, 'CAIXAS', 'PANTANAL', 'C', 150.00, 12, 33001, NULL, NULL),
  (33203, 2, 33203, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33001, 'G', 'A', 33201, 33203, 6375.00, 6375.00, 500, 520,
   50, 'CAIXAS', 'SORVENTO', 'C', 0, 0, 33001, NULL, NULL),
  (33204, 2, 33204, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33001, 'G', 'A', 33201, 33204, 7960.00, 7810.00, 300, 312,
   30, 'CAIXAS', 'SORVENTO', 'C', 150.00, 0, 33001, NULL, NULL),
  (33205, 2, 33205, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33001, 'G', 'A', 33001, 33205, 1125.00, 1125.00, 90, 94,
   9, 'CAIXAS', 'SORVENTO', 'C', 0, 0, 33001, 'PRODUTO INSPECIONADO. MANTER REFRIGERADO ENTRE 0 E 4 GRAUS.', NULL);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) VALUES
  (3320101, 33201, 1, 10, 120, 25.00, 3000.00, '000', 6101, 'P'),
  (3320102, 33201, 3, 6, 80, 42.00, 3360.00, '000', 6101, 'P'),
  (3320103, 33201, 2, 5, 100, 14.50, 1450.00, '000', 6101, 'P'),
  (3320201, 33202, 1, 10, 120, 22.00, 2640.00, '000', 6101, 'P'),
  (3320202, 33202, 5, 8, 100, 18.20, 1820.00, '000', 6101, 'P'),
  (3320401, 33204, 1, 10, 120, 25.00, 3000.00, '000', 6101, 'P'),
  (3320402, 33204, 3, 6, 80, 42.00, 3360.00, '000', 6101, 'P'),
  (3320403, 33204, 2, 5, 100, 14.50, 1450.00, '000', 6101, 'P');
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 3320300 + g, 33203, 1 + g % 5, 1, 10, 12.75, 127.50, '000', 6101, 'P' FROM generate_series(1, 50) g;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 3320500 + g, 33205, 1 + g % 5, 1, 10, 12.50, 125.00, '000', 6101, 'P' FROM generate_series(1, 9) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado) VALUES
  (3320101, 3320101, 'ICMS', 3000.00, 12, 360.00),
  (3320102, 3320102, 'ICMS', 3360.00, 12, 403.20),
  (3320103, 3320103, 'ICMS', 1450.00, 7, 101.50),
  (3320201, 3320201, 'ICMS', 2640.00, 12, 316.80),
  (3320202, 3320202, 'ICMS', 1820.00, 12, 218.40),
  (3320401, 3320401, 'ICMS', 3000.00, 12, 360.00),
  (3320402, 3320402, 'ICMS', 3360.00, 12, 403.20),
  (3320403, 3320403, 'ICMS', 1450.00, 7, 101.50);
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor) VALUES
  (33201, 33201, 'PR', 5, 390.50),
  (33202, 33201, 'IC', NULL, 120.00);
-- titles: five of 33201, ten of 33204, seven of 33205
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 3320000 + 100 * (n - 33200) + p, 2, '0-' || p, p, 33001, DATE '2026-12-01', DATE '2026-12-01' + 28 * p,
         round(t / c, 2), n, n
    FROM (VALUES (33201, 5, 777777.77), (33204, 10, 7960.00), (33205, 7, 1125.00)) v(n, c, t), generate_series(1, c) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_titulo_receber BETWEEN 3320100 AND 3320599;
