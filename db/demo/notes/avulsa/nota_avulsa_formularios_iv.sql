-- Stand-alone notes of Sabrino's companies (202000-202999), ready for printing ('G'), each
-- with its receivable titles "0-k", in series 2, no two of a company with one number:
--   202001  Sabrino's own form (company 58, counter 999999: its next number passes 1000000 to
--           1000001): a product under lot control with an observation (the packaging
--           declaration), a plain product, three titles;
--   202002  Sabrino's own form, to the farm 212001 of KOVRA_AGR, additional data of 43;
--   202101  Plenzo (company 3): a product with an observation, two services with ISS, five
--           titles (four print), PIS and COFINS withheld;
--   202201  Brivane (company 7, counter 7700): two products, the ISS row, additional data of 43.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade)
VALUES (7, 'FRIGORIFICO DA LINHA LTDA', 'BRIVANE', '44.555.666/0001-70', '104455690', 'GO', 'AGRO');
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (7, 7700), (58, 999999);
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, utiliza_lote_validade) VALUES
  (202001, 'LT', 'HERBICIDA GLIFOSATO 20 L', 'S'), (202002, 'KG', 'SAL MINERAL BOVINO', 'N');
INSERT INTO kovra_ven.linha (sequencial_linha, descricao) VALUES (202001, 'DEFENSIVOS'), (202002, 'NUTRICAO ANIMAL');
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
  observacao, sequencial_linha) VALUES
  (202001, '20201', 'HERBICIDA GLIFOSATO 20 L', 202001, 'LT', 'PRODUTO PERIGOSO - CLASSE 9 - ONU 3082', 202001),
  (202002, '20202', 'SAL MINERAL BOVINO 30 KG', 202002, 'KG', NULL, 202002);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais) VALUES
  (202001, 58, 0, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1150.00, 1150.00, 0, 'C',
   0, 0, 12, 'CAIXAS', 140.00, 130.00, 191001, 'KVR-2B02', NULL, 'ENTREGA AGENDADA COM O COMPRADOR.', 'PEDIDO 202001.'),
  (202002, 58, 1, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 300.00, 300.00, 0, 'F',
   0, 0, 10, 'SACOS', 305.00, 300.00, NULL, NULL, 212001, NULL, 'PAGAMENTO EM CONTA DO BANCO DO BRASIL 2020.'),
  (202101, 3, 0, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1250.00, 1000.00, 0, 'C',
   0, 0, 4, 'CAIXAS', 42.00, 40.00, 191001, 'KVR-2C03', NULL, 'APLICACAO ACOMPANHADA PELO AGRONOMO RESPONSAVEL.', NULL),
  (202201, 7, 0, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 900.00, 900.00, 0, 'F',
   0, 0, 30, 'SACOS', 905.00, 900.00, NULL, NULL, NULL, 'RETIRADO NA FAZENDA PELO CLIENTE.',
   'PAGAMENTO EM CONTA DO BANCO DO BRASIL 2020.');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi, iss) VALUES
  (202001, 202001, 'P', 20201, 'LT', 10, 200, 'HERBICIDA GLIFOSATO 20 L', 85.00, 850.00, 5101, '000', 12, 0, 0),
  (202002, 202001, 'P', 20202, 'KG', 10, 300, 'SAL MINERAL BOVINO 30 KG', 30.00, 300.00, 5101, '000', 12, 0, 0),
  (202003, 202002, 'P', 20202, 'KG', 10, 300, 'SAL MINERAL BOVINO 30 KG', 30.00, 300.00, 5101, '000', 12, 0, 0),
  (202101, 202101, 'P', 20201, 'LT', 10, 200, 'HERBICIDA GLIFOSATO 20 L', 70.00, 700.00, 5101, '000', 12, 0, 0),
  (202102, 202101, 'P', 20202, 'KG', 10, 300, 'SAL MINERAL BOVINO 30 KG', 30.00, 300.00, 5101, '000', 12, 0, 0),
  (202103, 202101, 'S', 901, 'HR', 1, NULL, 'APLICACAO AEREA DE DEFENSIVO', 150.00, 150.00, 5933, '000', 0, 0, 5),
  (202104, 202101, 'S', 901, 'HR', 1, NULL, 'ASSISTENCIA TECNICA AGRONOMICA', 100.00, 100.00, 5933, '000', 0, 0, 5),
  (202201, 202201, 'P', 20202, 'KG', 20, 600, 'SAL MINERAL BOVINO 30 KG', 30.00, 600.00, 5101, '000', 12, 0, 0),
  (202202, 202201, 'P', 20201, 'LT', 3, 60, rpad('HERBICIDA GLIFOSATO 20 L ', 50, 'EMBALAGEM '), 100.00, 300.00,
   5101, '000', 12, 0, 0);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (202001, 0, 'ICMS', 1150.00, 12, 138.00, 202001, 1, 1, 5101, NULL),
       (202101, 0, 'ICMS', 1000.00, 12, 120.00, 202101, 1, 1, 5101, NULL),
       (202102, 0, 'ISS', 250.00, 5, 12.50, 202101, 11, 1, 5933, NULL),
       (202103, 0, 'PIS', 250.00, 0.65, 1.63, 202101, 6, 1, 5933, NULL),
       (202104, 0, 'COFINS', 250.00, 3, 7.50, 202101, 7, 1, 5933, NULL),
       (202201, 0, 'ISS', 900.00, 2, 18.00, 202201, 11, 1, 5101, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida)
  SELECT b + p, e, '0-' || p, p, c, DATE '2026-12-18', DATE '2026-12-18' + 14 * p, round(v / k, 2), 202000 + n
    FROM (VALUES (1, 58, 1002, 1150.00, 3, 202900), (2, 58, 1002, 300.00, 1, 202910), (101, 3, 1002, 1250.00, 5, 202920),
                 (201, 7, 1002, 900.00, 2, 202930)) t(n, e, c, v, k, b),
         generate_series(1, k) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 202000 AND 202999;
-- Osmira's form (printed from its preview):
--   202301  company 60 (next number 1000000): IPI columns and "XX", the freight block (20% of the
--           freight at 12%), its order number at the foot;
--   202302  company 6: ICMS debited (the "BASE ICMS" line), the ICMS table, additional data of 90;
--   202303  company 58 ("SOAP"): a substituted ICMS beside its own;
-- Solvenda's form:
--   202401  company 60: two products (one without ICMS rate), three titles.
-- Company 60 and its counter (999999) are the outbound Osmira form's demo rows.
INSERT INTO kovra_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, percentual_base, imprime_frete_nota)
VALUES (60, 1, 1, 20, 1);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais, aliquota_frete, sequencial_pedido) VALUES
  (202301, 60, 0, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1100.00, 1000.00, 100.00, 'F',
   0, 0, 20, 'CAIXAS', 210.00, 200.00, 191001, 'KVR-2D04', NULL,
   rpad('MERCADORIA ENTREGUE EM CAMINHAO REFRIGERADO. ', 130, 'CONFERIDA '), NULL, 12, 202301),
  (202302, 6, 0, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 500.00, 500.00, 0, 'C',
   0, 0, 5, 'BOMBONAS', 105.00, 100.00, NULL, NULL, NULL, NULL,
   rpad('PAGAMENTO EM CONTA DO BANCO DO BRASIL 6060. ', 90, 'AGENDAR A ENTREGA. '), 0, 202302),
  (202303, 58, 2, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1200.00, 1000.00, 0, 'C',
   0, 0, 10, 'CAIXAS', 105.00, 100.00, NULL, NULL, NULL, NULL, NULL, 0, 202303),
  (202401, 60, 2401, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1500.00, 1500.00, 0, 'C',
   0, 0, 15, 'CAIXAS', 155.00, 150.00, 191001, 'KVR-2E05', NULL, 'ENTREGA NO CENTRO DE DISTRIBUICAO.', NULL, 0, NULL);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi, ipi_valor) VALUES
  (202301, 202301, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 6.00, 600.00, 5101, '000', 12, 5, 30.00),
  (202302, 202301, 'P', 1002, 'KG', 40, 40, rpad('TRASEIRO BOVINO RESFRIADO ', 60, 'EMBALADO '), 10.00, 400.00, 5101,
   '000', 12, 5, 20.00),
  (202303, 202302, 'P', 20201, 'LT', 5, 100, 'HERBICIDA GLIFOSATO 20 L', 100.00, 500.00, 5101, '000', 12, 0, 0),
  (202304, 202303, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5401, '010', 12, 0, 0),
  (202401, 202401, 'P', 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0),
  (202402, 202401, 'P', 1002, 'KG', 50, 50, 'TRASEIRO BOVINO RESFRIADO', 10.00, 500.00, 5101, '000', NULL, 0, 0);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (202301, 0, 'ICMS', 1000.00, 12, 120.00, 202301, 1, 1, 5101, NULL),
       (202302, 0, 'ICMS', 500.00, 12, 60.00, 202302, 1, 1, 5101, 'VENDA DE INSUMOS'),
       (202303, 0, 'ICMS', 1000.00, 12, 120.00, 202303, 1, 1, 5401, NULL),
       (202304, 0, 'ICMS ST', 1300.00, 17, 101.00, 202303, 5, 1, 5401, NULL),
       (202401, 0, 'ICMS', 1500.00, 12, 180.00, 202401, 1, 1, 5101, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida)
  SELECT b + p, e, '0-' || p, p, c, DATE '2026-12-18', DATE '2026-12-18' + 14 * p, round(v / k, 2), 202000 + n
    FROM (VALUES (301, 60, 1002, 1100.00, 2, 202940), (302, 6, 1002, 500.00, 1, 202950), (303, 58, 1002, 1200.00, 1, 202960),
                 (401, 60, 1002, 1500.00, 3, 202970)) t(n, e, c, v, k, b),
         generate_series(1, k) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 202300 AND 202999;
