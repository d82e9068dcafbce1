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
