-- Invoicing screen demo: the plant ("FRIG", billing-date control on: today open, yesterday
-- closed) and a farm-supply company ("AGRI"); load lists in every situation, the 'F', 'I'
-- and returned ones invoiced by the invoicing package as the demo loads; MDF-e and NF-e in
-- every situation; expedited orders still without load list.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade) VALUES
  (3, 'AGROCENTER INSUMOS AGRICOLAS LTDA', 'AGROCENTER', '44.555.666/0001-20', '112233445', 'GO', 'AGRI');
INSERT INTO kovra_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 1058, 'BRASIL');
UPDATE kovra_fis.empresa SET cep = '75900-000', id_pais = 1;
UPDATE kovra.config_kovra SET calculo_faturamento = 'N', calculo_mora = 'N', forma_faturamento = 'R',
       utiliza_liberacao_romaneio = 0, utiliza_pedido_balcao = 0;

UPDATE kovra_ven.parametros SET ativar_controle_dt_faturamento = 1, peso_maximo_balancao = 50, peso_minimo_balancao = 50,
       distribuicao_zirevevi = 'A', versao_xml_nfe = '4.00', tipo_nome_cliente = 'R', hora_saida_faturamento = 1
 WHERE codigo_empresa = 1;
INSERT INTO kovra_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, versao_xml_nfe, tipo_nome_cliente)
VALUES (3, 1, '4.00', 'F');
INSERT INTO kovra_mat.numeracao_nfe (codigo_empresa, serie, ultimo_numero) VALUES (1, '1', 1236), (3, '1', 0);

INSERT INTO kovra_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento,
    usuario_abertura, data_abertura, usuario_fechamento, data_fechamento, situacao) VALUES
  (nextval('kovra_fis.sq_controle_data_faturamento'), 1, trunc(oracle.sysdate()) - 1, 'FATURISTA',
   trunc(oracle.sysdate()) - 1 + 7.0/24, 'SUPERVISOR', trunc(oracle.sysdate()) - 1 + 19.0/24, 'F'),
  (nextval('kovra_fis.sq_controle_data_faturamento'), 1, trunc(oracle.sysdate()), 'FATURISTA',
   trunc(oracle.sysdate()) + 7.0/24, NULL, NULL, 'A');

-- Beef sells taxed in state (CST 000, CFOP 5101, 12 %); supplies for use exempt. Diesel has no group.
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms, calcula_icmsst_retido_ant) VALUES
  (1, 1, '000', '5101', 12, 0),
  (2, 2, '040', '5102', 0, 0);
UPDATE kovra_ven.produto SET id_grupo_icms = 1, tipo_classificacao = CASE WHEN sequencial_produto IN (1, 2, 5) THEN 'CCO' ELSE 'CSO' END
 WHERE sequencial_produto BETWEEN 1 AND 5;
UPDATE kovra_ven.produto SET id_grupo_icms = 2 WHERE sequencial_produto = 7;

INSERT INTO kovra_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, dias) VALUES
  (1, '30/60 DIAS', '30/60'), (2, 'A VISTA', '0');
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, gera_mdfe_automatico, gerar_conhecimento_transporte) VALUES
  (1, 'TRANSPORTES RIO VERDE LTDA', '52.147.896/0001-30', 7, 0, 0),
  (2, 'FRIGORIFICO VALE DO RIO VERDE LTDA', '11.222.333/0001-81', NULL, 0, 0);
INSERT INTO kovra_fro.tipo_frota (id_tipo_frota, descricao, peso_maximo_frota_balancao, peso_minimo_frota_balancao) VALUES
  (1, 'TRUCK', 80, 80), (2, 'CARRETA', 120, 0);
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa, capacidade_carga, ativo_inativo, id_tipo_frota) VALUES
  (1, 'CAMINHAO BAU FRIGORIFICO', 'RVD2A34', NULL, 'GO', 12000, 'A', 1),
  (2, 'CARRETA FRIGORIFICA', 'RVD5B67', 'RVD5B68', 'GO', 27000, 'A', 2);
-- Truck weighing of load list 2007: 1,000 kg net against 980 kg loaded.
INSERT INTO kovra_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, placa, tara, peso_bruto, cancelado, peso_liquido, codigo_veiculo, data_tara)
VALUES (50, 1, 1, trunc(oracle.sysdate()), 'RVD2A34', 9000, 10000, 0, 1000, 1, trunc(oracle.sysdate()) + 6.0/24);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, id_pesagem, sequencial_romaneio_mestre,
    placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes) VALUES
  (2012, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 8.0/24, 'A', NULL, NULL, NULL, NULL, NULL, 0, 1, NULL, '11:00', 'Aguardando placa do veículo'),
  (2002, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 8.5/24, 'A', NULL, NULL, 'RVD2A34', 'GO', 'L-20021', 0, 1, 1, '09:00', NULL),
  (2003, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 9.0/24, 'A', NULL, NULL, 'RVD5B67', 'GO', 'L-20031', 0, 1, 2, '10:00', 'Romaneio mestre'),
  (2004, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 9.0/24, 'A', NULL, 2003, 'RVD5B67', 'GO', 'L-20031', 0, 1, 2, '10:00', NULL),
  (2005, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 9.0/24, 'A', NULL, 2003, 'RVD5B67', 'GO', 'L-20031', 0, 1, 2, '10:00', NULL),
  (2006, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 10.0/24, 'A', NULL, NULL, 'RVD9C12', 'GO', 'L-20061', 9, NULL, NULL, '11:00', 'Container faturado antecipadamente'),
  (2007, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 11.0/24, 'A', 50, NULL, 'RVD2A34', 'GO', 'L-20071', 0, 1, 1, '12:00', NULL),
  (2008, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, 'A', NULL, NULL, 'RVD2A34', 'GO', 'L-20081', 0, 1, 1, '07:30', NULL),
  (2009, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.0/24, 'A', NULL, NULL, 'RVD5B67', 'GO', 'L-20091', 0, 1, 2, '06:30', NULL),
  (2010, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.0/24, 'C', NULL, NULL, 'RVD5B67', 'GO', 'L-20101', 0, 1, 2, '06:30', 'Cancelado'),
  (2011, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 5.0/24, 'A', NULL, NULL, 'RVD2A34', 'GO', 'L-20111', 0, 1, 1, '05:30', 'Nota devolvida'),
  (3001, 3, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 8.0/24, 'A', NULL, NULL, 'AGR1E23', 'GO', 'L-30011', 0, 1, NULL, '08:00', NULL);

INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, situacao, id_especie_cobranca, codigo_condicao_pagamento, expedido, ordem_carregamento, observacao_nota) VALUES
  (6001, 16001, 1, 1001, 1, trunc(oracle.sysdate()), 2012, 'A', NULL, 1, 1, 1, NULL),
  (6002, 16002, 1, 1002, 1, trunc(oracle.sysdate()), 2002, 'A', NULL, 1, 1, 1, 'Entregar pela doca 3'),
  (6003, 16003, 1, 1001, 1, trunc(oracle.sysdate()), 2003, 'A', NULL, 2, 1, 1, NULL),
  (6004, 16004, 1, 1002, 1, trunc(oracle.sysdate()), 2004, 'A', NULL, 1, 1, 2, NULL),
  (6005, 16005, 1, 1004, 1, trunc(oracle.sysdate()), 2005, 'A', NULL, 1, 1, 3, NULL),
  (6006, 16006, 1, 1002, 1, trunc(oracle.sysdate()), 2006, 'A', NULL, 2, 1, 1, NULL),
  (6007, 16007, 1, 1001, 1, trunc(oracle.sysdate()), 2007, 'A', NULL, 1, 1, 1, NULL),
  (6008, 16008, 1, 1002, 1, trunc(oracle.sysdate()), 2008, 'A', NULL, 1, 1, 1, NULL),
  (6009, 16009, 1, 1001, 1, trunc(oracle.sysdate()), 2009, 'A', NULL, 2, 1, 1, NULL),
  (6010, 16010, 1, 1002, 1, trunc(oracle.sysdate()), 2010, 'C', NULL, 1, 1, 1, NULL),
  (6011, 16011, 1, 1004, 1, trunc(oracle.sysdate()), 2011, 'A', NULL, 1, 1, 1, NULL),
  (6020, 16020, 1, 1001, 1, trunc(oracle.sysdate()), NULL, 'A', NULL, 1, 1, NULL, NULL),
  (6021, 16021, 1, 1002, 1, trunc(oracle.sysdate()), NULL, 'A', NULL, 2, 1, NULL, NULL),
  (8001, 18001, 3, 2001, 1, trunc(oracle.sysdate()), 3001, 'A', NULL, 1, 1, 1, NULL);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, codigo_almoxarifado,
    quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido) VALUES
  (601, 6001, 1, 3, 240, 1, 3, 3, 240, 242, 21.50, 1),
  (602, 6002, 3, 10, 200, 1, 10, 10, 200, 206, 59.90, 1),
  (603, 6002, 4, 5, 120, 1, 5, 5, 120, 123, 42.00, 1),
  (604, 6003, 2, 4, 330, 1, 4, 4, 330, 334, 24.80, 1),
  (605, 6004, 5, 6, 180, 1, 6, 6, 180, 183, 28.40, 1),
  (606, 6005, 1, 2, 160, 1, 2, 2, 160, 161, 21.50, 1),
  (607, 6006, 4, 8, 190, 1, 8, 8, 190, 195, 42.00, 1),
  (608, 6007, 1, 12, 960, 1, 12, 12, 960, 980, 21.50, 1),
  (609, 6008, 3, 6, 120, 1, 6, 6, 120, 124, 59.90, 1),
  (610, 6009, 2, 5, 410, 1, 5, 5, 410, 414, 24.80, 1),
  (611, 6010, 5, 2, 60, 1, 2, 2, 60, 61, 28.40, 1),
  (612, 6011, 4, 3, 72, 1, 3, 3, 72, 74, 42.00, 1),
  (620, 6020, 3, 2, 40, 1, 2, 2, 40, 41, 59.90, 1),
  (621, 6021, 5, 4, 120, 1, 4, 4, 120, 122, 28.40, 1),
  (801, 8001, 7, 20, 20, 1, 20, 20, NULL, NULL, 35.00, 1);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado, peso, peso_embalagem, distribuido, sequencial_pedido) VALUES
  (601, 602, 3, 2, 103.000, 3.000, 0, 6002),
  (602, 602, 3, 2, 103.000, 3.000, 0, 6002),
  (603, 603, 4, 2, 123.000, 3.000, 0, 6002);
INSERT INTO kovra_ven.container (sequencial_container, sequencial_pedido, numero_container, faturamento_antecipado)
VALUES (1, 6006, 'MSCU1234567', 1);

-- The 'F', 'I' and returned load lists, invoiced as the clerk would have done it.
SELECT kovra_ven."pkg_nota_saida.faturamento"(r, trunc(oracle.sysdate())) FROM unnest(ARRAY[2008, 2009, 2011]) r;
UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio IN (2009, 2011);
UPDATE kovra_nfe.nota_fiscal SET situacao = 'A'
 WHERE sequencial_nota_saida IN (SELECT sequencial_nota_saida FROM kovra_mat.nota_saida WHERE sequencial_romaneio IN (2009, 2011));
INSERT INTO kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida)
SELECT 1, sequencial_nota_saida FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 2011;

-- NF-e of today in the other situations, for the dashboard and the query tab.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente, id_nota_fiscal,
    situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, usuario_criacao, data_criacao) VALUES
  (901, 1, 1101, '1', trunc(oracle.sysdate()), 1001, 901, 'C', 'A', trunc(oracle.sysdate()), 6009, 2009, 150.00, 'FATURISTA', trunc(oracle.sysdate()) + 8.25/24),
  (902, 1, 1102, '1', trunc(oracle.sysdate()), 1002, 902, 'R', 'A', trunc(oracle.sysdate()), 6009, 2009, 320.00, 'FATURISTA', trunc(oracle.sysdate()) + 8.5/24),
  (903, 1, 1103, '1', trunc(oracle.sysdate()), 1001, 903, 'F', 'A', trunc(oracle.sysdate()), 6008, 2008, 210.00, 'FATURISTA', trunc(oracle.sysdate()) + 8.75/24),
  (904, 1, 1104, '1', trunc(oracle.sysdate()), 1004, 904, 'F', 'A', trunc(oracle.sysdate()), 6008, 2008, 99.00, 'FATURISTA', trunc(oracle.sysdate()) + 9.0/24),
  (905, 1, 1105, '1', trunc(oracle.sysdate()) - 2, 1004, 905, 'F', 'A', trunc(oracle.sysdate()) - 2, 6008, 2008, 80.00, 'FATURISTA', trunc(oracle.sysdate()) - 2 + 9.0/24);
-- Live notes have their receivable titles, as the invoicing run leaves them.
SELECT kovra_fin.gera_titulo(s) FROM unnest(ARRAY[903, 904, 905]) s;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao, forma_emissao, sequencial_nota_saida, data_emissao, arquivo_nfe) VALUES
  (901, 1, '55', 1, 1101, '52261211222333000181550010000011011000009011', 'C', 1, 901, trunc(oracle.sysdate()), '<nfeProc versao="4.00"><NFe><infNFe Id="NFe52261211222333000181550010000011011000009011"/></NFe></nfeProc>'),
  (902, 1, '55', 1, 1102, '52261211222333000181550010000011021000009022', 'G', 1, 902, trunc(oracle.sysdate()), '<nfeProc versao="4.00"><NFe><infNFe Id="NFe52261211222333000181550010000011021000009022"/></NFe></nfeProc>'),
  (903, 1, '55', 1, 1103, '52261211222333000181550010000011031000009033', 'P', 1, 903, trunc(oracle.sysdate()), NULL),
  (904, 1, '55', 1, 1104, '52261211222333000181550010000011041000009044', 'P', 2, 904, trunc(oracle.sysdate()), NULL),
  (905, 1, '55', 1, 1105, '52261211222333000181550010000011051000009055', 'P', 3, 905, trunc(oracle.sysdate()) - 2, NULL);
UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = '<?xml version="1.0" encoding="UTF-8"?>' || chr(10)
       || '<nfeProc versao="4.00"><NFe><infNFe Id="NFe' || chave_acesso || '"/></NFe></nfeProc>'
 WHERE arquivo_nfe IS NULL AND situacao = 'A';

-- Cargo manifests in every situation.
INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, situacao, forma_emissao, data_emissao, valor_total, peso_total) VALUES
  (1, 1, 2009, 501, 1, 'A', 1, trunc(oracle.sysdate()), 10168.00, 410),
  (2, 1, 2011, 502, 1, 'E', 1, trunc(oracle.sysdate()), 3024.00, 72),
  (3, 1, 2008, NULL, 1, 'D', 1, trunc(oracle.sysdate()), 7188.00, 120),
  (4, 1, 2002, 503, 1, 'G', 1, trunc(oracle.sysdate()), 0, 0),
  (5, 1, 2007, 504, 1, 'C', 2, trunc(oracle.sysdate()), 0, 0),
  (6, 1, 2012, NULL, 1, 'P', 1, trunc(oracle.sysdate()), 0, 0);
INSERT INTO kovra_nfe.parametros (codigo_empresa, mensageiro, identificacao_ambiente_nfe) VALUES (3, 'N', 2);
