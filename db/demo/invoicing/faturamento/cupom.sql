-- An identified consumer paying by card and an unidentified one paying cash.
INSERT INTO kovra_pdv.modelo_documento_efd VALUES (26301, '65', 'Nota Fiscal de Consumidor Eletrônica') ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.descricao_situacao VALUES ('A', 'Autorizada'), ('C', 'Cancelada'), ('D', 'Digitação'),
  ('G', 'Denegada'), ('P', 'Em Processamento') ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.forma_pagamento VALUES (26301, 'DINHEIRO', '01', 1), (26302, 'CARTAO DE CREDITO', '03', 3)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, id_modelo_documento_efd, numero_cupom, serie,
  data_emissao, situacao, criacao_user, email, cpf, nome_consumidor, valor_troco) VALUES
  (26301, 1, 26201, 26301, 26301, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', 'consumidor@frigovale.test', '12345678909',
   'MARIA CONSUMIDORA', 0),
  (26302, 1, 26201, 26301, 26302, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', NULL, '00000000000', NULL, 4.50)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, codigo_produto, descricao, ncm, cfop, unidade,
  quantidade, valor_unitario, valor_total, valor_desconto, icms_cst) VALUES
  (26301, 26301, 1, '1001', 'PICANHA BOVINA KG', '02013000', '5102', 'KG', 1.250, 69.90, 87.38, 0, '102'),
  (26302, 26301, 2, '1002', 'LINGUICA TOSCANA KG', '16010000', '5102', 'KG', 2.000, 19.90, 39.80, 1.00, '102'),
  (26303, 26302, 1, '1003', 'ALCATRA BOVINA KG', '02013000', '5102', 'KG', 1.000, 45.50, 45.50, 0, '102')
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor,
  operacao_cartao, cancelado, administradora_cartao, operadora_descricao, protocolo_autorizacao) VALUES
  (26301, 26301, 26302, 'T', 126.18, 'CRT', NULL, 'REDE', 'MASTERCARD CREDITO', '004512'),
  (26302, 26302, 26301, 'M', 45.50, NULL, NULL, NULL, NULL, NULL)
  ON CONFLICT DO NOTHING;
