-- Customers (their codes are the entities' codes).
INSERT INTO kovra_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES
  (1001, 1, 'SUPERMERCADO BOA COMPRA LTDA', 'SP'),
  (1002, 2, 'ATACADAO CENTRO OESTE LTDA', 'GO'),
  (1003, 3, 'CASA DE CARNES SAO JORGE LTDA', 'RJ'),
  (1004, 4, 'DISTRIBUIDORA NORTE ALIMENTOS LTDA', 'PA');

-- Banks and accounts: slips of Bradesco are homologated, those of Banco do Brasil not yet.
INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome) VALUES
  (1, 237, '12345', '6', 'BRADESCO COBRANCA'),
  (2, 1, '98765', '0', 'BB COBRANCA');
INSERT INTO kovra_fin.banco (codigo_banco, nome, sequencial_conta_corrente, procedure_imprime_boleto) VALUES
  (237, 'BANCO BRADESCO S.A.', 1, 'ex_imprime_boletos_nota_saida_bradesco'),
  (1, 'BANCO DO BRASIL S.A.', 2, 'ex_imprime_boletos_nota_saida_banco_do_brasil');
INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
    homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto, versao_patch) VALUES
  (1, 1, 1, 1, NULL, oracle.sysdate() - 30, 'SUPERVISOR', 1, '2.0.1');

-- Receivable titles of the demo outbound notes: note 1234 (NF-e authorised), note 1235
-- (NF-e not transmitted) and note 1236 (no NF-e, slip at Banco do Brasil).
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, codigo_banco, sequencial_conta_corrente, seq_conta_correspondente,
    id_especie_cobranca, sequencial_nota_saida, numero_titulo_banco) VALUES
  (1, 1, '1234', 1, 1001, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 27, 4850.75, 237, NULL, NULL, 1, 1, '00000001234'),
  (2, 1, '1234', 2, 1001, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 41, 4850.75, 237, NULL, NULL, 1, 1, '00000001235'),
  (3, 1, '1235', 1, 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 28, 12730.40, 237, 1, NULL, 1, 2, NULL),
  (4, 1, '1236', 1, 1003, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 21, 980.00, 1, NULL, NULL, 1, 3, NULL);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (1, 1), (2, 1), (3, 2), (4, 3);

-- A short due date released to the supervisor.
INSERT INTO kovra_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo, data_vencimento,
    usuario_liberado, data_liberacao) VALUES
  (1, 2001, '5501', trunc(oracle.sysdate()) + 3, 'SUPERVISOR', oracle.sysdate());
