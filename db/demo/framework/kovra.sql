-- Configuration: audit log on (0), Brazil, the real as currency index 1, print layouts.
INSERT INTO kovra.config_kovra (ativa_log_auditoria, codigo_pais_empresa, moeda_nacional,
    imprime_nota_saida, imprime_nota_entrada, imprime_duplicata,
    imprime_certificado_inspecao, imprime_guia_transito, imprime_ctrc)
VALUES (0, 1058, 1,
    'ex_impressao_nota_saida_vantero', NULL, 'ex_impressao_duplicata_calvisa',
    'ex_impressao_certificado_sanitario_vantero', 'ex_impressao_guia_transito_vantero', NULL);

INSERT INTO kovra.parameters (name) VALUES ('Frigovale');

-- Rights: the billing clerk deletes nothing and only looks at the receivables; the
-- supervisor and KOVRA have no row, so they may do everything.
INSERT INTO kovra.permissao_usuario (username, form, no_insert, no_update, no_delete, no_print) VALUES
  ('FATURISTA', '*', 0, 0, 1, 0),
  ('FATURISTA', 'F_Titulo_Receber', 1, 1, 1, 1);

-- Preferences: the billing clerk's search options of the invoicing screen.
INSERT INTO kovra.preferencia_usuario (id_preferencia_usuario, username, form, preferencia) VALUES
  (nextval('kovra.sq_preferencia_usuario'), 'FATURISTA', 'F_Faturamento',
   convert_to(E'[CheckBoxPendentes]\r\nChecked=True\r\n\r\n[CheckBoxAptos]\r\nChecked=True\r\n\r\n[CheckBoxFaturados]\r\nChecked=False\r\n', 'UTF8'));

-- User wording of the database errors the screens meet most.
INSERT INTO kovra.traducao_erro (padrao, mensagem) VALUES
  ('ORA-00001', 'Registro já cadastrado! Verifique os dados informados.'),
  ('ORA-00054', 'O registro está sendo alterado por outro usuário. Tente novamente em instantes.'),
  ('ORA-01013', 'Operação cancelada pelo usuário.'),
  ('ORA-01031', 'Usuário sem permissão para executar esta operação.'),
  ('ORA-01400', 'Existe um campo obrigatório que não foi preenchido.'),
  ('ORA-01407', 'Existe um campo obrigatório que não foi preenchido.'),
  ('ORA-01722', 'Número inválido.'),
  ('ORA-01843', 'Data inválida.'),
  ('ORA-01858', 'Data inválida.'),
  ('ORA-02291', 'Registro relacionado não encontrado. Verifique os códigos informados.'),
  ('ORA-02292', 'Este registro possui registros dependentes e não pode ser excluído.'),
  ('ORA-03113', 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.'),
  ('ORA-03114', 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.'),
  ('ORA-12899', 'O valor informado é maior que o tamanho permitido para o campo.');

-- Notification processes, their stored texts and one message already sent.
INSERT INTO kovra.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'Envio de boletos de cobrança', 'cobranca@frigovale.example'),
  (2, 'Envio de pedidos de compra', 'compras@frigovale.example'),
  (3, 'Envio de documentos fiscais', 'faturamento@frigovale.example');

INSERT INTO kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (1, 1, 'Boletos - <EMPRESA_RAZAO_SOCIAL>',
   E'Prezado cliente <CLIENTE_RAZAO_SOCIAL>,\r\nseguem anexos os boletos de cobrança: <LISTA_ANEXO>.\r\nAtenciosamente,\r\nDepartamento Financeiro'),
  (2, 1, 'Aviso de vencimento',
   E'Prezado cliente <CLIENTE_RAZAO_SOCIAL>,\r\nlembramos que há títulos a vencer nos próximos dias.'),
  (3, 2, 'Pedido de compra',
   E'Prezado fornecedor,\r\nsegue anexo o nosso pedido de compra: <LISTA_ANEXO>.');

INSERT INTO kovra.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,
    remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
VALUES (nextval('kovra.sq_notificacao'), 1, oracle.sysdate() - 1, 'FATURISTA', 'E',
    'cobranca@frigovale.example', 'financeiro@boacompra.example', 'Boletos - FRIGORIFICO VALE DO RIO VERDE LTDA',
    E'Prezado cliente SUPERMERCADO BOA COMPRA LTDA,\r\nseguem anexos os boletos de cobrança: boleto_1234.pdf.',
    1, 'KOVRA_VEN.ENTIDADE', '1', 1);
INSERT INTO kovra.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
VALUES (nextval('kovra.sq_notificacao_anexo'), currval('kovra.sq_notificacao'),
    convert_to(E'%PDF-1.4\n%demo\n', 'UTF8'), 'boleto_1234.pdf');

-- A few audit rows.
INSERT INTO kovra.log_kovra (usuario, data, form, action, observacao) VALUES
  ('FATURISTA', oracle.sysdate() - 2, 'F_Nota_Faturada', 'update', 'Nota 1234: observação alterada'),
  ('SUPERVISOR', oracle.sysdate() - 1, 'F_Faturamento_Nota_Saida', 'insert', 'Nota 1236 gerada manualmente');
