-- Electronic payment of payables: the paying banks enabled for it (Bradesco on the CNAB 240
-- layout; the Caixa enabled without a tab of its own; Banco Rural not enabled), the INSS
-- payment codes, and title 131000 of João da Silva paid half by a credit at Itaú and half
-- by a PIX key at Bradesco.
INSERT INTO kovra_fin.banco (codigo_banco, nome) VALUES
  (33, 'BANCO SANTANDER (BRASIL) S.A.'), (41, 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.'),
  (409, 'UNIBANCO - UNIAO DE BANCOS BRASILEIROS S.A.'), (422, 'BANCO SAFRA S.A.'), (637, 'BANCO SOFISA S.A.'),
  (745, 'BANCO CITIBANK S.A.')
  ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kovra_fin.banco SET remessa_pagamento_eletronico = 1
 WHERE codigo_banco IN (1, 33, 41, 104, 237, 341, 356, 399, 409, 422, 637, 745, 756);
UPDATE kovra_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237;
-- an enabled bank names the layout of its remittance files
UPDATE kovra_fin.banco SET leiaute_pagfor = 'CNAB 240'
 WHERE remessa_pagamento_eletronico IS NOT NULL AND leiaute_pagfor IS NULL;
INSERT INTO kovra_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (131000, '2100', 'EMPRESAS EM GERAL - CNPJ'),
  (131001, '2631', 'CONTRIBUICAO RETIDA SOBRE NF/FATURA DA EMPRESA PRESTADORA DE SERVICO - CNPJ');
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo,
    numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,
    data_vencimento_original, data_vencimento, valor, valor_pago, usuario_criacao, codigo_usuario, modalidade_pagamento,
    tipo_desconto, observacao) VALUES
  (131000, 1, 1, '131000', '.', 130003, 13001, 1, 'D', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 8,
   trunc(oracle.sysdate()) + 8, 500.00, 0, 'FATURISTA', 0, '00', 'P', 'Pago em duas modalidades');
INSERT INTO kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_conta,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
    tipo_chave, chave_pix, finalidade_doc) VALUES
  (131000, 131000, 250.00, 341, '01', 'Crédito Conta Corrente', 1, '1', 'JOAO DA SILVA FAVORECIDO', 'F',
   '12345678909', 341, '0001', '0', '55555', '1', NULL, NULL, NULL),
  (131001, 131000, 250.00, 237, '45', 'PIX Transferência', 1, '01', 'JOAO DA SILVA FAVORECIDO', 'F',
   '12345678909', NULL, NULL, NULL, NULL, NULL, '03', '12345678909', '01');

-- Two suppliers on the registry's entities: one with his account at Itaú (leading zeros in the
-- agency and the account) and a CNPJ PIX key, one without bank data or key. Title 131006 of
-- the first has no modality yet (the clerk pays it at the screen); the others are paid by
-- DOC/TED, PIX QR code, a tribute, IPVA and a cheque order, their electronic-payment items
-- sent, settled, rejected and cancelled as a return reader leaves them.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, nome_fantasia, tipo_pessoa, situacao,
    bloqueado, codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta, tipo_conta, tipo_chave,
    chave_pix) VALUES
  (131000, 5, 'LATICINIOS PRADO VERDE LTDA', '11.222.333/0001-81', 'PRADO VERDE', 'J', 'A', 0, 341, '0123', '4',
   '0045678', '9', '1', '03', '11222333000181'),
  (131001, 6, 'SERRARIA SEM CONTA LTDA', '11.444.777/0001-61', 'SEM CONTA', 'J', 'A', 0, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL);
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo,
    numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,
    data_vencimento_original, data_vencimento, valor, valor_pago, usuario_criacao, codigo_usuario, modalidade_pagamento,
    tipo_desconto, observacao) VALUES
  (131001, 1, 1, '131001', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 9,
   trunc(oracle.sysdate()) + 9, 800.00, 0, 'FATURISTA', 0, '00', 'P', 'DOC/TED no Banco do Brasil'),
  (131002, 1, 1, '131002', '.', 131000, 13001, 1, 'D', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 9,
   trunc(oracle.sysdate()) + 9, 350.00, 0, 'FATURISTA', 0, '00', 'P', 'PIX QR-CODE no Itaú'),
  (131003, 1, 1, '131003', '.', 131001, 13003, 1, 'D', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 9,
   trunc(oracle.sysdate()) + 9, 1250.00, 0, 'FATURISTA', 0, '00', 'P', 'DARF no Bradesco'),
  (131004, 1, 1, '131004', '.', 131001, 13003, 1, 'D', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 9,
   trunc(oracle.sysdate()) + 9, 420.00, 0, 'FATURISTA', 0, '00', 'P', 'IPVA no Santander'),
  (131005, 1, 1, '131005', '.', 131001, 13001, 1, 'D', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 9,
   trunc(oracle.sysdate()) + 9, 300.00, 0, 'FATURISTA', 0, '00', 'P', 'Cheque administrativo no Real'),
  (131006, 1, 1, '131006', '.', 131000, 13001, 1, 'D', trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 15,
   trunc(oracle.sysdate()) + 15, 600.00, 0, 'FATURISTA', 0, '00', 'P', 'A pagar metade no Itaú, metade por PIX');
INSERT INTO kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_conta,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
    finalidade_doc, codigo_compensacao, pix_qrcode, tipo_contribuinte, id_contribuinte, nome_contribuinte,
    codigo_receita_tributo, exercicio, id_parametro_pagamento_inss, renavam, unidade_federativa, placa) VALUES
  (131002, 131001, 800.00, 1, '03', 'DOC/TED - Documento de Crédito', 1, '1', 'PECUARIA BOA VISTA LTDA', 'J',
   '13100000000100', 341, '0001', '0', '55555', '1', '20', '018', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL),
  (131003, 131002, 350.00, 341, '47', 'PIX QR-CODE', 1, '01', 'LATICINIOS PRADO VERDE LTDA', 'J', '11222333000181',
   NULL, NULL, NULL, NULL, NULL, '20', NULL,
   '00020126360014br.gov.bcb.pix0114112223330001815204000053039865406350.005802BR5925LATICINIOS PRADO VERDE6009SAO PAULO62070503***6304ABCD',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (131004, 131003, 1250.00, 237, '16', 'Tributo - DARF Normal', 1, '1', NULL, 'J', '11444777000161', NULL, NULL, NULL,
   NULL, NULL, '01', NULL, NULL, '2', '11444777000161', 'SERRARIA SEM CONTA LTDA', '2100', '2026', 131000, NULL, NULL,
   NULL),
  (131005, 131004, 420.00, 33, '25', 'Tributo - IPVA SP, RS e MG', 1, '1', NULL, 'J', '11444777000161', NULL, NULL, NULL,
   NULL, NULL, '20', NULL, NULL, '2', '11444777000161', 'SERRARIA SEM CONTA LTDA', NULL, '2026', NULL, '00123456789',
   'SP', 'ABC1D23'),
  (131006, 131005, 300.00, 356, '02', 'Cheque Pagamento / Administrativo', 1, '1', 'SERRARIA SEM CONTA LTDA', 'J',
   '11444777000161', 356, '0456', '7', NULL, NULL, '20', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL);
INSERT INTO kovra_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno,
    id_titulo_pagar_modalidade) VALUES
  (131000, 131001, NULL, 131002), (131001, 131002, 'O', 131003), (131002, 131003, 'R', 131004),
  (131003, 131004, 'C', 131005);
