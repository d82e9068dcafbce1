-- Road freight bills of the demo (their load lists and notes are yesterday's, so that
-- today's invoicing screen lists what it listed before): company 1 issues CT-e in its test environment and shares
-- the common numbering pool, company 3 issues no CT-e, company 17 issues CT-e in production
-- and numbers its own bills. Load list 161000 of company 1 has no bill yet
-- (automatic freight from its orders); load list 161100 carries a pending, a printed, a
-- cancelled and a released bill, the printed one with a manifest of 40 items.

UPDATE kovra_ven.parametros SET fornecedor_frete = 100002, fornecedor_titulo_frete = 100002,
       observacao_ctrc = 'CARGA REFRIGERADA - NAO EMPILHAR', utiliza_cte = 1, identificacao_ambiente_cte = 2,
       serie_cte = '1', controla_ctrc_empresa = 0, icms_pago_tomador = 0, especie_cobranca_frete = 22001,
       objeto_custo_receber_frete = 36001, empenho_receber_de_frete = '161001', empenho_receber_fe_frete = '161002',
       empenho_frete = '161003'
 WHERE codigo_empresa = 1;
UPDATE kovra_ven.parametros SET fornecedor_frete = 100002, fornecedor_titulo_frete = 100002, utiliza_cte = 0,
       controla_ctrc_empresa = 0
 WHERE codigo_empresa = 3;
UPDATE kovra_ven.parametros SET fornecedor_frete = 100002, fornecedor_titulo_frete = 100002, utiliza_cte = 1,
       identificacao_ambiente_cte = 1, serie_cte = '2', controla_ctrc_empresa = 1
 WHERE codigo_empresa = 17;

-- Freight prices of company 1, one per freight type; the tallow price carries a toll.
INSERT INTO kovra_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, complemento_cidade, tipo_frete,
       valor_frete, valor_pedagio, aliquota_icms) VALUES
  (161001, 1, 22002, 'RIO VERDE X SAO PAULO', 1, 85.00, 0, 12),
  (161002, 1, 22003, 'RIO VERDE X GOIANIA', 2, 8.75, 0, 0),
  (161003, 1, 22002, 'RIO VERDE X SAO PAULO - SEBO', 3, 92.40, 48.30, 12);

-- Load natures; the meal fixes the payable account and the receivable cost object.
INSERT INTO kovra_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar,
       codigo_empenho_pagar, codigo_empenho_receber, objeto_custo_pagar, objeto_custo_receber) VALUES
  (161001, 'CARNE BOVINA RESFRIADA', 'A', 1, NULL, NULL, NULL, NULL),
  (161002, 'FARINHA DE CARNE E OSSO', 'A', 1, '161003', NULL, NULL, 36002),
  (161003, 'SEBO BOVINO (INATIVA)', 'I', 0, NULL, NULL, NULL, NULL);

-- Outbound freight CFOPs by state pair (one pair also given by another company).
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome, operacao) VALUES
  (5353, 'S', 'PRESTACAO DE SERVICO DE TRANSPORTE A ESTABELECIMENTO COMERCIAL', 'FRETE DENTRO DO ESTADO', 'S'),
  (6353, 'S', 'PRESTACAO DE SERVICO DE TRANSPORTE A ESTABELECIMENTO COMERCIAL', 'FRETE FORA DO ESTADO', 'S'),
  (1353, 'E', 'AQUISICAO DE SERVICO DE TRANSPORTE', 'FRETE DE ENTRADA', 'E')
ON CONFLICT DO NOTHING;
INSERT INTO kovra_ven.natureza_operacao_frete (id_natureza_operacao_frete, codigo_empresa, uf_remetente,
       uf_destinatario, codigo_natureza_operacao) VALUES
  (161001, 1, 'GO', 'GO', 5353),
  (161002, 1, 'GO', 'SP', 6353),
  (161003, 2, 'MT', 'SP', 6353),
  (161004, 1, 'SP', 'GO', 6353);

-- Accounts of the freight's titles (their cost objects are the plant's own, 36001 and 36002).
INSERT INTO kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
SELECT v.codigo, v.descricao, g.codigo_grupo_empenho, 1, 1
  FROM (VALUES ('161001', 'RECEITA DE FRETE DENTRO DO ESTADO'), ('161002', 'RECEITA DE FRETE FORA DO ESTADO'),
               ('161003', 'DESPESA DE FRETE SOBRE VENDAS')) v (codigo, descricao),
       (SELECT min(codigo_grupo_empenho) codigo_grupo_empenho FROM kovra_ger.grupo_empenho WHERE tipo IN ('R', 'I')) g;

-- Vehicles: one with its carrier registration, one without.
INSERT INTO kovra_fro.marca (codigo_marca, descricao) VALUES (161001, 'VOLVO'), (161002, 'MERCEDES-BENZ');
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa, codigo_marca, rntrc) VALUES
  (161001, 'CAMINHAO BAU FRIGORIFICO VOLVO', 'FRT1C61', 'FRT2C61', 'GO', 161001, '12345678'),
  (161002, 'CAMINHAO TRUCK MERCEDES', 'FRT3C61', NULL, 'GO', 161002, NULL);

-- A carrier trip, a carrier that may be named as subcontracted.
INSERT INTO kovra_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, sequencial_transportadora, data,
       placa_veiculo, codigo_motorista) VALUES (161001, 1, 1, trunc(sysdate()), 'FRT1C61', NULL);
UPDATE kovra_ven.transportadora SET aceita_obs_subcontrato = 1 WHERE sequencial_transportadora = 1;

-- A rural property of the ranch supplier.
INSERT INTO kovra_pec.propriedade_rural (id_propriedade_rural, nome, inscricao_produtor, endereco, cep, cnpj_propriedade,
       id_entidade, descricao, numero) VALUES
  (161001, 'FAZENDA BOA ESPERANCA', '10.987.654-3', 'RODOVIA GO 174 KM 12', '75900-000', NULL, 5,
   'FAZENDA BOA ESPERANCA', 'S/N');

-- The entity types the clerks pick senders and recipients from.
INSERT INTO kovra_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES
  (1, 10255), (2, 10255), (3, 10255), (7, 10255), (71001, 10255)
ON CONFLICT DO NOTHING;
INSERT INTO kovra_ven.setup_entidade (id_setup_entidade, username) VALUES (161001, 'FATURISTA'), (161002, 'KOVRA');
INSERT INTO kovra_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES
  (161001, 10255), (161002, 10255);

-- Load list 161100 of company 1, invoiced: four notes to Goiania and Sao Paulo (numbers below the
-- plant's next note number).
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, frete,
       sequencial_transportadora, codigo_veiculo, placa_veiculo, uf_placa)
VALUES (161100, 1, trunc(sysdate()) - 1, trunc(sysdate()) - 1, 'A', 'E', 1, 161001, 'FRT1C61', 'GO');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, data_saida,
       codigo_cliente, sequencial_romaneio, situacao, origem, valor_total, total_produtos, quantidade_volumes,
       especie_volumes, peso_liquido, peso_bruto, especie) VALUES
  (161101, 1, 1161, '1', trunc(sysdate()) - 1, trunc(sysdate()) - 1, 1002, 161100, 'F', 'A', 12480.00, 12480.00, 40, 'CAIXAS', 1480.000, 1500.000, 'NF'),
  (161102, 1, 1162, '1', trunc(sysdate()) - 1, trunc(sysdate()) - 1, 1001, 161100, 'F', 'A', 98400.00, 98400.00, 300, 'CAIXAS', 11800.000, 12000.000, 'NF'),
  (161103, 1, 1163, '1', trunc(sysdate()) - 1, trunc(sysdate()) - 1, 1002, 161100, 'F', 'A', 3100.00, 3100.00, 10, 'CAIXAS', 390.000, 400.000, 'NF'),
  (161104, 1, 1164, '1', trunc(sysdate()) - 1, trunc(sysdate()) - 1, 1001, 161100, 'F', 'A', 5200.00, 5200.00, 20, 'CAIXAS', 790.000, 800.000, 'NF');
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade, peso, valor_total) VALUES
  (161101, 161101, 40, 1500.000, 12480.00), (161102, 161102, 300, 12000.000, 98400.00),
  (161103, 161103, 10, 400.000, 3100.00), (161104, 161104, 20, 800.000, 5200.00);

-- Its bills: pending, printed (with its manifest), cancelled, and released for CT-e issue.
INSERT INTO kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao,
       liberado, situacao_cte, alterado, quempaga, tipo_preco, tipo_frete, tipo_viagem, tipo_servico, tipo_conhecimento,
       id_entidade_remetente, id_entidade_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega,
       id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, sequencial_nota_saida,
       nota_saida_transportada, nota_propria, codigo_veiculo, marca_veiculo, placa, uf_placa, transportadora,
       id_preco_frete, peso_frete, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros,
       valor_total, base_calculo, aliquota, valor_icms, situacao_tributacao_icms, codigo_natureza_operacao, observacao,
       codigo_frete, notas_manifesto, numero_rntrc, seguradora, numero_apolice, responsavel_seguro) VALUES
  (161001, 1, 161001, '1', trunc(sysdate()), trunc(sysdate()), 'P', 0, 'D', 0, 0, 2, 'G', 'I', 0, 'N',
   71001, 2, 'GO', 22001, 22003, 161002, 40, 'CAIXAS', 1500, 12480.00, 1, 161101, 1161, 1, 161001, 'VOLVO', 'FRT1C61', 'GO',
   1, 161002, 1500, 13.12, 0, 0, 0, 0, 13.12, 13.12, 0, 0, '000', 5353, NULL, 0, '1161', NULL, NULL, NULL, NULL),
  (161002, 1, 161002, '1', trunc(sysdate()), trunc(sysdate()), 'I', 0, 'D', 0, 1, 1, 'G', 'I', 0, 'N',
   71001, 1, 'SP', 22001, 22002, 161001, 300, 'CAIXAS', 12000, 98400.00, 1, 161102, 1162, 1, 161001, 'VOLVO', 'FRT1C61', 'GO',
   1, 161001, 12000, 1020.00, 0, 0, 0, 0, 1020.00, 1020.00, 12, 122.40, '000', 6353, 'ENTREGA AGENDADA',
   0, '1162', '12345678', 'PORTO SEGURO', 'AP-161002', 4),
  (161003, 1, 161003, '1', trunc(sysdate()), trunc(sysdate()), 'C', 0, 'D', 0, 0, 1, 'G', 'I', 0, 'N',
   71001, 2, 'GO', 22001, 22003, 161001, 10, 'CAIXAS', 400, 3100.00, 1, 161103, 1163, 1, 161001, 'VOLVO', 'FRT1C61', 'GO',
   1, 161001, 400, 34.00, 0, 0, 0, 0, 34.00, 34.00, 12, 4.08, '000', 5353, NULL, 0, '1163', NULL, NULL, NULL, NULL),
  (161004, 1, 161004, '1', trunc(sysdate()), trunc(sysdate()), 'I', 1, 'D', 0, 1, 3, 'G', 'I', 0, 'N',
   71001, 1, 'SP', 22001, 22002, 161001, 20, 'CAIXAS', 800, 5200.00, 1, 161104, 1164, 1, 161001, 'VOLVO', 'FRT1C61', 'GO',
   1, 161003, 800, 73.92, 0, 0, 48.30, 0, 122.22, 122.22, 12, 14.67, '000', 6353, NULL, 0, '1164', NULL, NULL, NULL, NULL);
INSERT INTO kovra_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, serie,
       numero_documento, data_emissao, valor_produtos, valor_total_nf, modelo_nf) VALUES
  (161001, 161001, 161101, 1, '1', 1161, trunc(sysdate()), 12480.00, 12480.00, '55'),
  (161002, 161002, 161102, 1, '1', 1162, trunc(sysdate()), 98400.00, 98400.00, '55'),
  (161003, 161003, 161103, 1, '1', 1163, trunc(sysdate()), 3100.00, 3100.00, '55'),
  (161004, 161004, 161104, 1, '1', 1164, trunc(sysdate()), 5200.00, 5200.00, '55');

-- The printed bill's manifest: 40 items (the conference report's two pages).
INSERT INTO kovra_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao,
       observacao, id_frete_ctrc, codigo_empresa)
VALUES (161001, 161001, trunc(sysdate()), 'G', 'FATURISTA', 'CONFERIDO NA DOCA 3', 161002, 1);
INSERT INTO kovra_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga)
SELECT 161000 + g, 161102, 98400.00 / 40, 161001 FROM generate_series(1, 40) g;

-- Load list 161000 of company 1, without bills: its order's gross weight is
-- 2 128,5 kg (a "CCO" item without tares, a weighed item with its product tare, and an item
-- whose batches carry the entry batch's tare or else the product tare). It is consolidated
-- for a split of notes made by hand ("Dis&tribuir", then "Detalhes" lists the note made so far).
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, frete,
       sequencial_transportadora, codigo_veiculo, placa_veiculo, uf_placa, marca_veiculo, distribuir)
VALUES (161000, 1, trunc(sysdate()) - 1, trunc(sysdate()) - 1, 'A', NULL, 1, 161002, 'FRT3C61', 'GO', 'MERCEDES-BENZ', 'C');
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, numero_pedido,
       data_emissao, valor_frete)
VALUES (161001, 1, 1002, 161000, 161001, trunc(sysdate()) - 1, 85.00);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_peso,
       quantidade_faturar) VALUES
  (161001, 161001, 1, 1500, 60), (161002, 161001, 3, 300, 10), (161003, 161001, 4, 300, 12);
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, tara_total) VALUES
  (161001, 1, 1000, 30), (161002, 4, 200, 12);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
       id_lote_entrada, sequencial_pedido) VALUES
  (161001, 161001, 1, 1000, 161001, 161001), (161002, 161001, 1, 500, NULL, 161001),
  (161003, 161003, 4, 200, 161002, 161001), (161004, 161003, 4, 100, NULL, 161001);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, data_saida,
       codigo_cliente, sequencial_romaneio, sequencial_pedido, situacao, origem, valor_total, total_produtos,
       quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, especie)
VALUES (161001, 1, 1165, '1', trunc(sysdate()) - 1, trunc(sysdate()) - 1, 1002, 161000, 161001, 'G', 'A', 21300.00, 21300.00,
        82, 'CAIXAS', 2100.000, 2128.500, 'NF');
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
       sequencial_produto, quantidade, peso, valor_total) VALUES
  (161001, 161001, 161001, 1, 60, 1500, 15000.00), (161002, 161001, 161002, 3, 10, 300, 3600.00),
  (161003, 161001, 161003, 4, 12, 300, 2700.00);
