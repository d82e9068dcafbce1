-- The customer of load list 32300 (customer 1002, entity 2) gets the expedition file of its
-- notes by e-mail: the ";" layout, a billing address, the branch's expedition text (process 7)
-- and the lines read at the expedition of the two notes.
INSERT INTO kovra.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (7, 'Arquivo da expedição', 'expedicao@frigovale.example');
INSERT INTO kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (32700, 7, 'Expedição do pedido <numero_pedido>',
   E'Prezado cliente,\r\n\r\nsegue o arquivo da expedição do pedido <numero_pedido>.\r\n\r\nAtenciosamente,\r\nExpedição');
UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = 32700 WHERE codigo_empresa = 2;
UPDATE kovra_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 32221
 WHERE codigo_cliente = 1002;
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (32700, 2, 'FA', 'recebimento@atacadaoco.example');
INSERT INTO kovra_ven.expedicao_leitura (id_expedicao_leitura, sequencial_nota_saida, codigo_produto,
    descricao_produto, codigo_barras, peso_liquido, data_producao, data_leitura) VALUES
  (32700, 32300, '1001', 'PICANHA BOVINA', '0107891000101', 18.450, to_date('14/12/2026', 'DD/MM/YYYY'),
   '2026-12-17 06:40:00'::timestamp),
  (32701, 32300, '1001', 'PICANHA BOVINA', '0107891000102', 19.125, to_date('14/12/2026', 'DD/MM/YYYY'),
   '2026-12-17 06:41:00'::timestamp),
  (32702, 32301, '1003', 'CONTRA FILE', '0107891000301', 24.300, to_date('15/12/2026', 'DD/MM/YYYY'),
   '2026-12-17 06:45:00'::timestamp);
