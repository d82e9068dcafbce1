-- Company 1's SAT terminal speaks to the SAT manager stand-in of the sandbox (port 18092),
-- in homologation; one anonymous coupon paid in cash with change and one of an identified
-- customer paid by card, both in typing.
INSERT INTO kovra_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
  sat_serie, sat_porta, sat_ip, sat_versao, sat_sign_ac, nfce_impressora, forma_impressao)
VALUES (31301, 1, 'Caixa SAT - Loja da fabrica', 1, 'ONLINE', '1', '900004019', '18092', '127.0.0.1', '0.08',
  'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT', NULL, 'L')
ON CONFLICT DO NOTHING;
UPDATE kovra_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '16716114000172'
 WHERE codigo_empresa = 1 AND sat_delimitador IS NULL;
INSERT INTO kovra_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 59)
ON CONFLICT (codigo_empresa) DO UPDATE SET sat_id_modelo_documento = 59
 WHERE kovra_pdv.parametro_empresa.sat_id_modelo_documento IS NULL;
INSERT INTO kovra_pdv.cliente (codigo_cliente, razao_social, endereco, numero_endereco, bairro, cidade, uf)
VALUES (31301, 'JOÃO DA CONCEIÇÃO AÇOUGUE', 'RUA DAS PALMEIRAS', '120', 'CENTRO', 'RIO VERDE', 'GO')
ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, id_modelo_documento_efd, numero_cupom, serie,
  data_emissao, situacao, criacao_user, email, cpf, nome_consumidor, valor_troco, codigo_cliente,
  valor_aproximado_tributos, valor_total_tributos) VALUES
  (31301, 1, 31301, NULL, 31301, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', NULL, '00000000000', NULL, 10.00, NULL, 5.12, 4.00),
  (31302, 1, 31301, NULL, 31302, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', NULL, '12345678909', 'JOAO DA CONCEICAO', 0,
   31301, 0, 9.87)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, codigo_produto, descricao, ncm, cfop, unidade,
  quantidade, valor_unitario, valor_total, valor_desconto, icms_origem, icms_cst, pis_cst, cofins_cst,
  valor_aproximado_tributos, icms_aliquota, pis_aliquota, cofins_aliquota) VALUES
  (31301, 31301, 1, '1001', 'CARNE MOÍDA PATINHO Nº 1', '02013000', '5102', 'KG', 1.000, 40.00, 40.00, 0, '0', '102',
   '49', '49', 5.12, NULL, NULL, NULL),
  (31302, 31302, 1, '1002', 'LINGUIÇA TOSCANA ª', '16010000', '5102', 'KG', 2.000, 19.90, 39.80, 0.80, '9', '000',
   '01', '01', 4.00, 18, 1.65, 7.60),
  (31303, 31302, 2, '1003', 'COSTELA BOVINA', '02012090', '5102', 'KG', 1.500, 29.90, 44.85, 0, '0', '000',
   '01', '01', 5.87, 18, 1.65, 7.60)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor,
  operacao_cartao, cancelado, administradora_cartao, operadora_descricao, protocolo_autorizacao) VALUES
  (31301, 31301, 26301, 'M', 40.00, NULL, NULL, NULL, NULL, NULL),
  (31302, 31302, 26302, 'T', 83.85, 'CRT', NULL, 'REDE', 'VISA CREDITO', '009911'),
  (31303, 31302, 26302, 'T', 83.85, 'CRT', 'CNC', 'REDE', 'VISA CREDITO', '009910')
  ON CONFLICT DO NOTHING;
