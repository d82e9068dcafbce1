-- Follow-ups of the plant's authorised notes: customer 1003 receives the expedition file
-- of its notes in a layout of its own (";"-separated).
INSERT INTO kovra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, tipo, formato, ativo) VALUES
  (25001, 'EXPEDICAO SAO JORGE', 'E', 'P', 1);
INSERT INTO kovra_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES
  (25001, 25001, 'NUMERO_NOTA', '000000000', 1),
  (25002, 25001, 'CODIGO_BARRAS', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 2),
  (25003, 25001, 'PESO_LIQUIDO', '999990,000', 3),
  (25004, 25001, 'DATA_PRODUCAO', 'yyyymmdd', 4);
UPDATE kovra_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 25001
  WHERE codigo_cliente = 1003;
