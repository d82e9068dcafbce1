-- Purchasing seen from the incoming invoices: open purchase orders of a head office and of
-- its branch (one fully received, one of an unrelated supplier), cattle and fuel orders;
-- documents to relate (incoming and outgoing notes, load list 91501 and its child 91502, producer
-- notes, a CT-e); a freight note with the goods notes it carried; attachments of a note
-- and of its title. Rows 102500-102999 (the load lists below 92000, which the returns' tests
-- keep clear).
UPDATE kovra_mat.categoria_nota_entrada SET relacionar_documentos = 1, permitir_digitacao_manual = 1
 WHERE categoria IN (100001, 100004);
-- Suppliers of two entities of the demo that had none: a packaging firm's head office and
-- branch, and a filling station.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf, situacao) VALUES
  (102500, 4, 'ALFA EMBALAGENS LTDA', '12.345.678/0001-95', NULL, 'SP', 'A'),
  (102501, 4, 'ALFA EMBALAGENS LTDA - FILIAL GOIANIA', '12.345.678/0002-76', '12.345.678/0001-95', 'GO', 'A'),
  (102502, NULL, 'BETA QUIMICA INDUSTRIAL LTDA', '98.765.432/0001-98', NULL, 'GO', 'A'),
  (102503, 6, 'AUTO POSTO TREVO LTDA', '33.445.566/0001-86', NULL, 'GO', 'A');
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, codigo_tipo_item_efd, tipo_material) VALUES
  (102501, 'UN', 'CAIXA DE PAPELAO 60X40', '07', 'M'),
  (102502, 'UN', 'MANUTENCAO DA SELADORA', '09', 'S');

INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (102501, 91001, 1), (102502, 91001, 1);
INSERT INTO kovra_mat.processo_compra (ano_processo, numero_processo, descricao) VALUES
  (2026, 102501, 'EMBALAGENS DO TRIMESTRE');
INSERT INTO kovra_mat.condicao_pagamento_compra (codigo_condicao_pagamento, descricao) VALUES (102501, '30/60 DIAS');
INSERT INTO kovra_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (102501, 2026, 102501);
INSERT INTO kovra_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
    codigo_condicao_pagamento) VALUES (102501, 102501, 102501, 102501);
INSERT INTO kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
    data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, valor_descontos, valor_acrescimos, ipi,
    frete, codigo_empenho, ano_processo, numero_processo, forma_pagamento) VALUES
  (2026, 102501, 'OC-102501', 1, 102501, current_date - 10, current_date - 2, 550.00, 1, 1, 'S', 10.00, 5.00, 12.00,
   20.00, 3101, 2026, 102501, NULL),
  (2026, 102502, 'OC-102502', 1, 102500, current_date - 8, current_date + 5, 120.00, 1, 1, 'S', 0, 0, 0, 0, 3101, NULL,
   NULL, 'A VISTA'),
  (2026, 102503, 'OC-102503', 1, 102500, current_date - 30, current_date - 20, 80.00, 1, 1, 'S', 0, 0, 0, 0, NULL, NULL,
   NULL, 'A VISTA'),
  (2026, 102504, 'OC-102504', 1, 102502, current_date - 9, current_date, 75.00, 1, 1, 'S', 0, 0, 0, 0, NULL, NULL,
   NULL, '28 DIAS'),
  (2026, 102505, 'OC-102505', 2, 102501, current_date - 4, current_date + 3, 48.00, 1, 1, 'S', 0, 0, 0, 0, NULL, NULL,
   NULL, 'A VISTA');
INSERT INTO kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, frete, valor_icms_st, valor_ipi,
    desconto_valor, acrescimo_valor, aprovado) VALUES
  (102501, 2026, 102501, 102501, 'UN', 100, 40, 2.50, 250.00, 20.00, 0, 12.00, 10.00, 5.00, 1),
  (102502, 2026, 102501, 102502, 'UN', 1, 0, 300.00, 300.00, 0, 0, 0, 0, 0, 1),
  (102503, 2026, 102502, 102501, 'UN', 50, 0, 2.40, 120.00, 0, 0, 0, 0, 0, 1),
  (102504, 2026, 102503, 102501, 'UN', 10, 10, 8.00, 80.00, 0, 0, 0, 0, 0, 1),
  (102505, 2026, 102504, 102501, 'UN', 30, 0, 2.50, 75.00, 0, 0, 0, 0, 0, 1),
  (102506, 2026, 102505, 102501, 'UN', 20, 0, 2.40, 48.00, 0, 0, 0, 0, 0, 1);

-- The branch's note that the orders are linked to, still without items.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (102500, 1, 88120, '1', 'NF', 102501, 100001, current_date - 1, current_date, 0, 0, 'A', 'M', 1, 0, 100001, 'N', 'C');

-- Cattle orders of a rancher of the demo.
INSERT INTO kovra_ven.tipo_entidade (id_tipo_entidade, codigo, descricao) VALUES (10255, 5, 'PECUARISTA')
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (5, 10255);
INSERT INTO kovra_pec.pecuarista (id_pecuarista, cpf_cnpj, cnpj, possui_cnpj, id_entidade) VALUES
  (102501, NULL, '04252011000110', 1, 5);
INSERT INTO kovra_pec.propriedade_rural (id_propriedade_rural, nome, descricao, inscricao_produtor, cep,
    cnpj_propriedade, id_pecuarista, id_entidade) VALUES
  (102501, 'FAZENDA BOA VISTA', 'FAZENDA BOA VISTA', '10.123.456-7', NULL, '04252011000110', 102501, 5);
INSERT INTO kovra_pec.ordem_compra_gado (id_ordem_compra_gado, id_pecuarista, id_propriedade_rural, data_emissao,
    valor_total, tipo_frete) VALUES
  (102501, 102501, 102501, current_date - 6, 48500.00, 'C'),
  (102502, 102501, 102501, current_date - 3, 31250.00, 'C'),
  (102503, 102501, 102501, current_date - 2, 0, 'C');
INSERT INTO kovra_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural,
    numero_nota_fiscal_produtor, data_emissao, valor_total, serie, especie, id_entidade) VALUES
  (102501, 102501, 102501, '3310', current_date - 6, 48500.00, '1', 'NFP', 5),
  (102502, 102502, 102501, '3322', current_date - 3, 31250.00, '1', 'NFP', 5);
INSERT INTO kovra_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, valor_frete) VALUES
  (102501, 102501, current_date - 5, 1850.00),
  (102502, 102502, current_date - 2, 1200.00);

-- Fuel orders of a trip at a filling station, one cancelled.
INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem, placa) VALUES
  (102501, 1, current_date - 4, 'KOV2A50');
INSERT INTO kovra_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte, data_abastecimento, posto, litros,
    codigo_ordem_abastecimento, id_cte_viagem, codigo_fornecedor, data_cancelamento) VALUES
  (102501, 102501, current_date - 4, 'AUTO POSTO TREVO', 320, 2501, 102501, 102503, NULL),
  (102502, 102501, current_date - 3, 'AUTO POSTO TREVO', 280, 2502, 102501, 102503, NULL),
  (102503, 102501, current_date - 3, 'AUTO POSTO TREVO', 90, 2503, 102501, 102503, current_date - 3);

-- Notes to relate: a supplier's incoming note, outgoing notes of a load list and of its
-- child load list (transshipped), one of them cancelled, and a CT-e of the carrier.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (102501, 1, 7601, '1', 'NF', 100001, 100001, current_date - 4, current_date - 3, 640.00, 640.00, 'F', 'M', 1, 0,
   100001, 'N', 'C'),
  (102502, 1, 9810, '1', 'CTE', 100002, 100004, current_date - 1, current_date, 0, 350.00, 'A', 'M', 1, 0, 100057, 'N', 'C'),
  (102503, 1, 7602, '1', 'NF', 100001, 100001, current_date - 1, current_date, 1200.00, 1200.00, 'A', 'M', 1, 0, 100001,
   'N', 'C'),
  (102504, 1, 7603, '1', 'NF', 100001, 100001, current_date - 3, current_date - 2, 800.00, 800.00, 'A', 'M', 1, 0, 100001,
   'N', 'C'),
  (102505, 1, 7603, '2', 'NF', 100001, 100001, current_date - 9, current_date - 8, 95.00, 95.00, 'F', 'M', 1, 0, 100001,
   'N', 'C');
INSERT INTO kovra_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
  VALUES (102501, 102502, 102503);
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) VALUES
  (102501, 'TRANSPORTES RIO VERDE LTDA', '11.444.777/0001-61', 7);
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_emissao, situacao, sequencial_transportadora,
    sequencial_romaneio_mestre, transbordo_carga, placa_veiculo, uf_placa) VALUES
  (91501, 1, current_date - 2, current_date - 2, 'F', 102501, NULL, 0, 'RVD1A23', 'GO'),
  (91502, 1, current_date - 2, current_date - 2, 'F', 102501, 91501, 1, 'RVD4B56', 'GO');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,
    codigo_cliente, sequencial_romaneio, situacao, valor_total) VALUES
  (102501, 1, 25101, '1', 'NFE', current_date - 2, 1001, 91501, 'F', 5400.00),
  (102502, 1, 25102, '1', 'NFE', current_date - 2, 1002, 91501, 'F', 3100.00),
  (102503, 1, 25103, '1', 'NFE', current_date - 2, 1001, 91502, 'F', 2250.00),
  (102504, 1, 25104, '1', 'NFE', current_date - 2, 1001, 91501, 'C', 900.00);
-- The carrier's CT-e that the freight note 9810 records, under the same key.
INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, tomador_id_entidade,
    data_emissao, chave_acesso, valor_prestacao_servico_total) VALUES
  (102501, 1, 'CTE', 1, 9810, 'A', 7, current_date - 1,
   kovra.chave_com_digito('52' || to_char(current_date - 1, 'YYMM') || '11444777000161' || '57' || '001' || '000009810' ||
                          '1' || '00009810'), 350.00);
UPDATE kovra_mat.nota_entrada SET chave_acesso_nfe = (SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 102501)
 WHERE sequencial_nota_entrada = 102502;

-- Attachments: one of note 4512 and one of its payable title.
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor,
    data_emissao, sequencial_nota_entrada) VALUES
  (102501, 1, '4512-1', 100001, current_date - 3, 100001);
INSERT INTO kovra_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo,
    arquivo) VALUES
  (102501, 100001, 'Pedido assinado pelo fornecedor', 'pedido-4512.txt',
   convert_to('Pedido 4512 - AGROPECUARIA SERRA AZUL LTDA - assinado.', 'UTF8'));
INSERT INTO kovra_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,
    arquivo) VALUES
  (102501, 102501, 'Boleto do título 4512-1', 'boleto-4512-1.txt', convert_to('Boleto 4512-1', 'UTF8'));
-- The freight note's route, from the supplier's town to the company's.
UPDATE kovra_mat.nota_entrada SET origem_frete = 22001, destino_frete = 22003 WHERE sequencial_nota_entrada = 102502;
