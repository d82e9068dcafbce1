-- The outside emitter's NF-e text: notes of each of its seven kinds for company 1.
--   F  31401 and 31405 of load list 31477 (two items, ICMS 00 and 41, PIS 01 and 07; titles)
--   A  31410 (stand-alone, complementing 31401)   DE 31420 (return of incoming note 31430)
--   DS 31440 (customer's return of 31401)          FE 31450, ES 31460, EC 31470 (incoming)
-- The company's postal code is registered, the parameters name a folder for the text file.
-- The suppliers' entities have no postal code here: the incoming kinds list them as not generated.
INSERT INTO kovra_fin.cep (cep, logradouro, codigo_cidade, bairro)
  SELECT '75901-970', 'RODOVIA BR 060 KM 388', 22001, 'DISTRITO INDUSTRIAL'
  WHERE NOT EXISTS (SELECT 1 FROM kovra_fin.cep WHERE cep = '75901-970');
UPDATE kovra_ven.parametros SET pasta_destino_nfe = 'C:\NFe', ip_nfe = '127.0.0.1', porta_nfe = 8089,
  versao_processo_emissao_nfe = 'KOVRA 1.0' WHERE codigo_empresa = 1;
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop)
  SELECT n, t, d, c FROM (VALUES (5202, 'S', 'DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO', '5202'),
                                 (1202, 'E', 'DEVOLUCAO DE VENDA DE MERCADORIA', '1202')) v(n, t, d, c)
  WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao o WHERE o.codigo_natureza_operacao = v.n);
INSERT INTO kovra_ven.nfe_produtor_emitente (cnpj, nome_produtor) VALUES
  ('61189445000156', 'FRIGORIFICO SORVENTO S/A'), ('04537689000192', 'IND. COM. ALIM. VERANIL LTDA');
INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, atualiza_estoque_entrada, id_modelo_documento_efd)
  VALUES (31401, 'ENTRADA NF-E PROPRIA', 0, 55);

-- Kind F.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, placa_veiculo, uf_placa, numero_lacre,
    codigo_motorista, sequencial_transportadora)
  VALUES (31477, 1, trunc(oracle.sysdate()), 'ABC-1D23', 'GO', 'L-7788', 33001, 1);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, ordem_carregamento)
  VALUES (31401, 1, 1001, 1, trunc(oracle.sysdate()) - 60, 31477, 31401, 1),
         (31405, 1, 1002, 1, trunc(oracle.sysdate()) - 60, 31477, 31405, 2);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, sequencial_romaneio, sequencial_pedido, sequencial_categoria_pedido, sequencial_transportadora,
    tipo_frete, frete, total_produtos, valor_total, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto,
    observacoes, observacoes_corpo, situacao, usuario_criacao)
  VALUES (31401, 1, 31401, '1', 'NFE', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1001, 31477, 31401, 1, 1, 'C', 0,
          1150.00, 1150.00, 12, 'CAIXA', 'KOVRA', 250.5, 262.75, 'Mercadoria|conferida', 'Entrega pela manha', 'A', 'OPERADOR'),
         (31405, 1, 31405, '1', 'NFE', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1002, 31477, 31405, 1, NULL, 'F', 0,
          300.00, 300.00, 3, 'CAIXA', NULL, 60, 63, NULL, NULL, 'A', 'OPERADOR');
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
    valor_unitario, valor_total, codigo_situacao_tributaria, cfop, codigo_natureza_operacao, tipo_unidade_medida,
    modalidade_bc_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_pis, base_calculo_pis, percentual_pis,
    valor_pis_nfe, situacao_cofins, base_calculo_cofins, percentual_cofins, valor_cofins_nfe, situacao_ipi)
  VALUES (3140101, 31401, 3, 10, 25.050, 40.00, 1002.00, '000', '5101', '5101', 'P', '3', 1002.00, 12.00, 120.24,
          '001', 1002.00, 1.65, 16.53, '001', 1002.00, 7.60, 76.15, '053'),
         (3140102, 31401, 7, 2, 0, 74.00, 148.00, '041', '5101', '5101', 'U', '3', 0, 0, 0,
          '007', 0, 0, 0, '007', 0, 0, 0, NULL),
         (3140501, 31405, 1, 4, 60.000, 5.00, 300.00, '000', '5101', '5101', 'P', '3', 300.00, 12.00, 36.00,
          '099', 300.00, 0.65, 1.95, '099', 300.00, 3.00, 9.00, NULL);
INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, numero_caixa)
  VALUES (3140101, 3140101, 12.550, 1), (3140102, 3140101, 12.500, 2);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado,
    codigo_tipo_tributacao, sequencial_nota_saida, codigo_tipo_imposto, codigo_natureza_operacao, observacao)
  VALUES (3140101, 3140101, 'ICMS', 1002.00, 12.00, 120.24, 1, 31401, 1, 5101, NULL),
         (3140102, 3140101, 'PIS', 1002.00, 1.65, 16.53, 1, 31401, 3, 5101, NULL),
         (3140103, 3140101, 'COFINS', 1002.00, 7.60, 76.15, 1, 31401, 4, 5101, NULL),
         (3140501, 3140501, 'ICMS', 300.00, 12.00, 36.00, 1, 31405, 1, 5101, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_nota_saida, id_especie_cobranca)
  VALUES (3140101, 1, '31401/1', 1, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, trunc(oracle.sysdate()) + 30,
          575.00, 31401, 22001),
         (3140102, 1, '31401/2', 2, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 60, trunc(oracle.sysdate()) + 60,
          575.00, 31401, 22001);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (3140101, 31401, NULL), (3140102, 31401, 31401);

-- Kind A: a stand-alone note complementing 31401.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, sequencial_categoria_pedido, tipo_frete, frete, total_produtos, valor_total, observacoes_corpo,
    observacoes_adicionais, situacao)
  VALUES (31410, 1, 31410, '1', 'NFE', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1001, 1, 'C', 35.00, 80.00, 115.00,
          'Complemento de preco', 'Sem outras observacoes', 'A');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, peso)
  VALUES (3141001, 31410, 1, 'COMPLEMENTO DE PRECO', 80.00, 80.00, 5101, NULL, 'UN', 0);
INSERT INTO kovra_mat.nota_saida_referenciada VALUES (31410, 31401);

-- Kind DE: returning incoming note 31430 to supplier 1002.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, total_produtos, descontos, despesas_acessorias, origem, categoria, chave_acesso_nfe)
  VALUES (31430, 1, 31430, '1', 1002, trunc(oracle.sysdate()) - 5, trunc(oracle.sysdate()) - 4, 200.00, 0, 0, 'NF', 31401,
          NULL);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_fornecedor, total_produtos, valor_total, observacoes_corpo, situacao)
  VALUES (31420, 1, 31420, '1', 'NFE', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1002, 66.66, 66.66,
          'Devolucao parcial', 'A');
INSERT INTO kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, sequencial_transportadora, tipo_frete, placa,
    uf_placa, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, sequencial_nota_entrada)
  VALUES (31420, 31420, 1, 'F', 'XYZ 9A87', 'GO', 2, 'VOLUME', 3, 3.2, 31430);
INSERT INTO kovra_mat.item_nota_devolucao VALUES (3142001, 31420, 102, 3, 22.22, 66.66, 5202, '000');

-- Incoming kinds: DS (customer 1002 returns 31405), FE, ES, EC (supplier 1002).
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, total_produtos, descontos, despesas_acessorias, origem, categoria, observacoes_adicionais,
    peso_liquido, peso_bruto)
  VALUES (31440, 1, 31440, '1', 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 150.00, 0, 0, 'NF', 31401,
          'Devolucao por avaria', 30, 31),
         (31450, 1, 31450, '1', 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 4500.00, 0, 0, 'NF', 31401,
          'Compra de gado', 4500, 4600),
         (31460, 1, 31460, '1', 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 619.00, 10.00, 0, 'NF', 31401,
          NULL, 100, 100),
         (31470, 1, 31470, '1', 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1800.00, 0, 0, 'NF', 31401,
          'Entrega de leite dos cooperados', 1000, 1000);
INSERT INTO kovra_ven.devolucao_cliente VALUES (31440, 31440, 1002, 1, 'F', 31405);
INSERT INTO kovra_ven.devolucao_cliente_item VALUES (3144001, 31440, 1, 30.000, 5.00, 150.00, 1202, '000');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
    valor_unitario, valor_total, desconto_nota, despesas_acessorias, codigo_situacao_tributaria, base_calculo_icms, icms,
    valor_icms_nfe, detalhes, unidade_entrada, codigo_natureza_operacao, quantidade_und)
  VALUES (3145001, 31450, 101, 15, 300.00, 4500.00, 0, 0, '041', 0, 0, 0, 'BOVINOS MACHOS', 'CB', 1102, 15),
         (3146001, 31460, 201, 100, 6.19, 619.00, 10.00, 0, '000', 619.00, 17.00, 105.23, NULL, 'L', 1653, 1),
         (3147001, 31470, 106, 1000, 1.80, 1800.00, 0, 0, '040', 0, 0, 0, 'LEITE CRU', 'LT', 1102, 1);
INSERT INTO kovra_mat.tributacao_entrada VALUES (3146001, 31460, 3, 619.00, 10.21), (3146002, 31460, 4, 619.00, 47.04);
INSERT INTO kovra_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, encerrado, seq_nota_entrada_devolucao)
  VALUES (31450, 31450, 1, 0, 31450);

-- The cattle of purchase 31450: fifteen males and five females of two producer notes, the
-- plant's weighing, what the settlement deducted, collected at the origin and paid in two
-- installments; its ICMS group's observation for the purchase nature.
INSERT INTO kovra_pec.especie_gado (id_especie_gado, descricao) VALUES (31601, 'BOVINO MACHO'), (31602, 'BOVINO FEMEA');
INSERT INTO kovra_pec.item_especie_nota VALUES (31601, 31450, 31601, 15, 240.00, 3600.00, 1102, '041'),
                                               (31602, 31450, 31602, 5, 180.00, 900.00, 1102, '041');
UPDATE kovra_mat.nota_entrada SET id_propriedade_rural = 31601 WHERE sequencial_nota_entrada = 31450;
INSERT INTO kovra_pec.nota_fiscal_produtor VALUES (31601, 31450, 31601, '1201', trunc(oracle.sysdate()) - 2, 3600.00, 12.00),
                                                  (31602, 31450, 31601, '1202', trunc(oracle.sysdate()) - 2, 900.00, 12.00);
INSERT INTO kovra_pec.item_nota_fiscal_produtor VALUES (31601, 31601), (31602, 31602);
INSERT INTO kovra_pec.pesagem_gado VALUES (31601, 31450, 4380.000, 4490.000);
UPDATE kovra_pec.acerto SET valor_desconto = 45.00, valor_funrural = 67.50, valor_icms_origem = 120.00
 WHERE id_acerto = 31450;
INSERT INTO kovra_pec.acerto_forma_pagamento VALUES (31601, 31450, 2000.00, trunc(oracle.sysdate()) + 15),
                                                    (31602, 31450, 2267.50, trunc(oracle.sysdate()) + 30);
INSERT INTO kovra_pec.parametros (codigo_empresa, id_grupo_icms) VALUES (1, 31601);
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    codigo_natureza_operacao, observacao)
  VALUES (31601, 31601, '041', '1102', 0, 1102, 'ICMS diferido conforme regulamento estadual');

-- Return 31420 also gives back two heads of the cattle of incoming note 31430.
UPDATE kovra_mat.nota_devolucao SET codigo_natureza_operacao = 5202 WHERE id_nota_devolucao = 31420;
INSERT INTO kovra_mat.entrada_nota_devolucao VALUES (31601, 31420, 31430);
INSERT INTO kovra_pec.item_nota_devolucao VALUES (31601, 31601, 'BOVINO MACHO DEVOLVIDO', 'CB', 2, 250.00, 500.00, '041', NULL);
UPDATE kovra_mat.nota_saida SET total_produtos = 566.66, valor_total = 566.66 WHERE sequencial_nota_saida = 31420;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado,
    codigo_tipo_tributacao, sequencial_nota_saida, codigo_tipo_imposto, codigo_natureza_operacao)
  VALUES (31601, 0, 'ICMS', 0, 0, 0, 1, 31420, 1, 5202);
-- The producer's farm of purchase 31450.
INSERT INTO kovra_pec.propriedade_rural VALUES (31601, 'FAZENDA SANTA RITA', '28.123.456-0', 'ESTRADA VICINAL KM 8',
                                                'ZONA RURAL', '75901-970', '(64) 3621-0000');
