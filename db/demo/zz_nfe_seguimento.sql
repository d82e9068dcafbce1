-- Follow-ups of the plant's authorised notes: invoice mail through the sandbox's SMTP
-- stand-in, and an expedition layout for customer 1001 with the cartons read for its
-- note 1234.
UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = 18025,
    email_remetente = 'nfe@frigorifico.example', usuario_aut_smtp = NULL, senha_email = NULL
  WHERE codigo_empresa = 1;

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
