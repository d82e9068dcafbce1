-- Follow-ups of the plant's authorised notes: invoice mail through the sandbox's SMTP
-- stand-in, the expedition-file text (process 7), an expedition layout for customer
-- 1001 with the cartons read for its note 1234, and the carrier that wants its notes.
UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = 18025,
    email_remetente = 'nfe@frigorifico.example', usuario_aut_smtp = NULL, senha_email = NULL
  WHERE codigo_empresa = 1;

INSERT INTO kovra.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (7, 'Arquivo da expedição do faturamento', 'expedicao@frigorifico.example'),
  (25001, 'Notas fiscais para a transportadora', 'faturamento@frigorifico.example');
INSERT INTO kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (25001, 7, 'Arquivo da expedição - pedido <NUMERO_PEDIDO>',
   E'Prezado cliente,\r\nsegue anexo o arquivo da expedição do pedido <numero_pedido>.'),
  (25002, 25001, 'Romaneio <sequencial_romaneio> - placa <PLACA_VEICULO>',
   E'Prezada <razao_social_transportadora>,\r\na <razao_social_empresa> informa as notas do romaneio <sequencial_romaneio>:\r\n<lista_dados_notas>');
UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = 25001 WHERE codigo_empresa = 1;
UPDATE kovra_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 25002
  WHERE sequencial_transportadora = 1;

INSERT INTO kovra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, tipo, formato, ativo) VALUES
  (25001, 'EXPEDICAO BOA COMPRA', 'E', 'P', 1);
INSERT INTO kovra_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES
  (25001, 25001, 'NUMERO_NOTA', '000000000', 1),
  (25002, 25001, 'CODIGO_BARRAS', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 2),
  (25003, 25001, 'PESO_LIQUIDO', '999990,000', 3),
  (25004, 25001, 'DATA_PRODUCAO', 'yyyymmdd', 4);
UPDATE kovra_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 25001
  WHERE codigo_cliente = 1001;
INSERT INTO kovra_ven.expedicao_leitura (id_expedicao_leitura, sequencial_nota_saida, codigo_produto,
    descricao_produto, codigo_barras, peso_liquido, data_producao, data_leitura) VALUES
  (25001, 1, '1001', 'DIANTEIRO BOVINO RESFRIADO', '01078912345678901310250101', 24.350,
   trunc(oracle.sysdate()) - 3, oracle.sysdate() - 1),
  (25002, 1, '1002', 'TRASEIRO BOVINO RESFRIADO', '01078912345678911310250101', 27.120,
   trunc(oracle.sysdate()) - 3, oracle.sysdate() - 1);
