-- Load list 32300 of the branch (company 2): two sales like those of load list 29200, carried by
-- a carrier that wants the list of its notes by e-mail (notification process 32300, its text
-- 32300, the two billing addresses of its entity 7).
INSERT INTO kovra.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (32300, 'Envio do romaneio à transportadora', 'expedicao@frigovale.example');
INSERT INTO kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (32300, 32300, 'Romaneio <sequencial_romaneio> - placa <PLACA_VEICULO>',
   E'Prezados, <razao_social_transportadora>,\r\n\r\nseguem as notas do romaneio <sequencial_romaneio> carregado'
   || E' no veículo <placa_veiculo> por <razao_social_empresa>:\r\n\r\n<lista_dados_notas>\r\nAtenciosamente,'
   || E'\r\nExpedição');
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (32300, 7, 'TR', 'expedicao@serraazul.example'), (32301, 7, 'TR', 'trafego@serraazul.example');
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, tipo_pessoa,
    enviar_email_transportadora, id_auto_texto, cidade, uf) VALUES
  (32300, 'TRANSPORTES RIO VERDE LTDA', '52.147.896/0001-30', 7, 'J', 1, 32300, 'CUIABA', 'MT');

INSERT INTO kovra_ven.romaneio SELECT (jsonb_populate_record(NULL::kovra_ven.romaneio, to_jsonb(r) ||
    jsonb_build_object('sequencial_romaneio', 32300, 'sequencial_transportadora', 32300, 'placa_veiculo', 'QBX3E21'))).*
  FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 29200;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 32300, 'sequencial_romaneio', 32300))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 29200;
INSERT INTO kovra_nfe.nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.nota_fiscal, to_jsonb(n) ||
    jsonb_build_object('id_nota_fiscal', n.id_nota_fiscal + 3100, 'numero', n.numero + 3100,
                       'sequencial_nota', n.sequencial_nota + 3100, 'peso_bruto', 412.5))).*
  FROM kovra_nfe.nota_fiscal n WHERE n.id_nota_fiscal IN (29200, 29201);
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal IN (32300, 32301);
INSERT INTO kovra_mat.nota_saida SELECT (jsonb_populate_record(NULL::kovra_mat.nota_saida, to_jsonb(s) ||
    jsonb_build_object('sequencial_nota_saida', s.sequencial_nota_saida + 3100, 'nota_saida', s.nota_saida + 3100,
                       'id_nota_fiscal', s.id_nota_fiscal + 3100, 'sequencial_romaneio', 32300,
                       'sequencial_pedido', 32300))).*
  FROM kovra_mat.nota_saida s WHERE s.sequencial_nota_saida IN (29200, 29201);
INSERT INTO kovra_nfe.item_nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.item_nota_fiscal, to_jsonb(i) ||
    jsonb_build_object('id_item_nota_fiscal', i.id_item_nota_fiscal + 310000, 'id_nota_fiscal', i.id_nota_fiscal + 3100))).*
  FROM kovra_nfe.item_nota_fiscal i WHERE i.id_nota_fiscal IN (29200, 29201);
