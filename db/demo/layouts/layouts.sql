-- Notes of the outbound-note layouts: company 2 on load list 33001, a customer of Sao Paulo
-- with three products, titles and a fiscal price; a foreign customer.
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 5000)
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome) VALUES (33001, 'JOAO BATISTA MOTORISTA');
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, endereco, cidade, uf, inscricao_estadual)
  VALUES (33001, 'TRANSPORTES RIO VERDE LTDA', '12.345.678/0001-95', 'ROD BR 060 KM 12', 'RIO VERDE', 'GO', '104567890');
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao, placa_veiculo, numero_lacre,
  codigo_motorista, sequencial_transportadora)
  VALUES (33001, 2, DATE '2026-12-01', 'F', 'ABC1D23', '778899', 33001, 33001);
INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, uf, endereco, numero, bairro, cep, cidade, telefone, cgc,
  inscricao_estadual, tipo_pessoa, suframa, data_validade_suframa) VALUES
  (33001, 'EMPORIO PAULISTA DE CARNES LTDA', 'SP', 'RUA DAS PALMEIRAS', '455', 'VILA MARIANA', '04101-000', 'SAO PAULO',
   '(11) 3344-5566', '61.585.865/0001-51', '110042490114', 'J', NULL, NULL),
  (33002, 'CARNICERIA LA PAMPA S.A.', 'EX', 'AV CORRIENTES', '1200', 'CENTRO', NULL, 'BUENOS AIRES', NULL, NULL, NULL, 'E',
   NULL, NULL);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional) VALUES
  (33001, 2, 33001, 1, DATE '2026-12-01', 33001, 33001, 'F', 0),
  (33002, 2, 33002, 1, DATE '2026-12-01', 33001, 33002, 'F', 0);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  observacoes_corpo) VALUES
  (33001, 2, 1, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33001, 'G', 'A', 33001, 33001, 7810.00, 7810.00, 300, 312,
   30, 'CAIXAS', 'SORVENTO', 'C', 0, 33001, 'PRODUTO INSPECIONADO. MANTER REFRIGERADO ENTRE 0 E 4 GRAUS.',
   'LOTE 33001 - ABATE DE HOJE'),
  (33002, 2, 2, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 33002, 'G', 'A', 33001, 33002, 1200.00, 1200.00, 100, 104,
   10, 'CAIXAS', 'SORVENTO', 'F', 0, 33001, NULL, NULL);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) VALUES
  (33001, 33001, 1, 10, 120, 25.00, 3000.00, '000', 6101, 'P'),
  (33002, 33001, 3, 6, 80, 42.00, 3360.00, '000', 6101, 'P'),
  (33003, 33001, 2, 5, 100, 14.50, 1450.00, '000', 6101, 'P'),
  (33004, 33002, 1, 10, 100, 12.00, 1200.00, '041', 7101, 'P');
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado) VALUES
  (33001, 33001, 'ICMS', 3000.00, 12, 360.00),
  (33002, 33002, 'ICMS', 3360.00, 12, 403.20),
  (33003, 33003, 'ICMS', 1450.00, 7, 101.50);
-- a fiscal price above the sale price of product 1 in the configured price table
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)
  SELECT tabela_pauta, 1, 27.50 FROM kovra.config_kovra
   WHERE NOT EXISTS (SELECT 1 FROM kovra_ven.item_preco ip, kovra.config_kovra c
                      WHERE ip.sequencial_tabela_preco = c.tabela_pauta AND ip.sequencial_produto = 1);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido) VALUES
  (33001, 2, '0-1', 1, 33001, DATE '2026-12-01', DATE '2026-12-29', 3905.00, 33001, 33001),
  (33002, 2, '0-2', 2, 33001, DATE '2026-12-01', DATE '2027-01-26', 3905.00, 33001, 33001);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (33001, 33001), (33002, 33001);
