-- The card checkout of the branch's load list 32100 on the checkout stand-in (port 18093):
-- order 32101 holds a link whose payment the buyer had authorised; order 36251's buyer was
-- refused. The slip service's maker token (the stand-in's).
INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (36250, 'CieloCheckout', 'http://127.0.0.1:18093/checkout', 'demo', 'demo');
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (36250, 36250, 'Token', 'oauth/token'),
  (36251, 36250, 'CriarLinkPagamento', 'links'),
  (36252, 36250, 'AtualizarLinkPagamento', 'links'),
  (36253, 36250, 'ConsultarLinkPagamento', 'links'),
  (36254, 36250, 'ExcluirLinkPagamento', 'links'),
  (36255, 36250, 'ConsultarPagamentoIDLink', 'links'),
  (36256, 36250, 'ConsultarPagamentoCheckoutOrderNumber', 'orders'),
  (36257, 36250, 'CapturarTransacao', 'orders'),
  (36258, 36250, 'CancelarTransacao', 'orders');
UPDATE kovra_fin.especie_cobranca SET id_integracao_api = 36250 WHERE id_especie_cobranca = 32100;

UPDATE kovra_ven.pedido SET id_link = 'a3f0c6d2-3210-4101-9c1e-000000032101',
    url_link = 'http://127.0.0.1:18093/checkout/pagar/a3f0c6d2-3210-4101-9c1e-000000032101',
    order_number_link = '000000032101', cartao_situacao = 'A'
 WHERE sequencial_pedido = 32101;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 36251, 'numero_pedido', 36251, 'sequencial_romaneio', NULL,
                       'id_especie_cobranca', 32100, 'id_link', 'a3f0c6d2-3625-4251-9c1e-000000036251',
                       'order_number_link', NULL, 'cartao_situacao', 'P', 'situacao', 'E'))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 27300;
INSERT INTO kovra_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
    data_evento, vigencia_autorizacao, valor, status, link_preautorizacao) VALUES
  (36250, 32101, 'A', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 13, 495.00, 1,
   'http://127.0.0.1:18093/checkout/pagar/a3f0c6d2-3210-4101-9c1e-000000032101'),
  (36251, 32101, 'P', trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 14, 495.00, 7,
   NULL),
  (36252, 36251, 'A', trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 14, 120.00, 1,
   'http://127.0.0.1:18093/checkout/pagar/a3f0c6d2-3625-4251-9c1e-000000036251');
INSERT INTO kovra_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) VALUES
  ('00', 'Transação autorizada com sucesso'),
  ('05', 'Não autorizada: o emissor do cartão recusou a transação'),
  ('57', 'Não autorizada: transação não permitida para o cartão');
UPDATE kovra_ven.historico_transacao_cartao SET motivo = '00' WHERE id_historico_transacao_cartao = 36251;

UPDATE kovra.config_kovra SET token_plugboleto = 'f1e2d3c4b5a697887766554433221100';
-- What order 36251 sells: its link's price (120.00 with the 10% pre-authorisation).
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
    valor_unitario, tipo_unidade_medida) VALUES
  (36251, 36251, 3, 10, 10.9091, 'P');

-- Load list 36260 of the branch (company 2, document manager): its authorised note 36260 has
-- two titles whose Bradesco accounts send their slips through the slip service ("PM"): account
-- 36260 still in test at the service, account 36261 homologated (production). The branch's
-- certificate at the service expires in 5 days (5 days of notice). "&eDoc" on the load list,
-- then "Documentos", registers them at the sandbox's plugboleto and stores their PDFs.
INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome, tipo_remessa,
    conta_homologada) VALUES
  (36260, 237, '1234567', '5', 'BRADESCO PLUGBOLETO TESTE', 'PM', 0),
  (36261, 237, '7654321', '0', 'BRADESCO PLUGBOLETO', 'PM', 1);
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente) VALUES
  (36260, 'BOLETO PLUGBOLETO', 'CO', 36260);
-- Slip printing is homologated for both accounts with the species: the receivables editor's
-- "Boleto" tab makes their slips through the service.
INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
VALUES (36260, 36260, 36260, 1), (36261, 36261, 36260, 1);
INSERT INTO kovra_fin.parametros_cobranca (codigo_empresa, certificado_boleto_vencimento, certificado_boleto_dias_aviso)
VALUES (2, trunc(oracle.sysdate()) + 5, 5);
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, id_pesagem, sequencial_romaneio_mestre)
VALUES (36260, 2, trunc(oracle.sysdate()), NULL, NULL);
UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) WHERE sequencial_romaneio = 36260;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, modalidade_frete, id_modelo_documento_efd, forma_pgto_sefaz, especie) VALUES
  (36260, 2, '55', 1, 36260, 'A', 1, 1, 'S', 36260, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 900.00,
   'DISTRIBUIDORA PANTANAL CARNES LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, 9, 55, '15', 'NFE');
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal = 36260;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, situacao, valor_total, especie, id_especie_cobranca) VALUES
  (36260, 2, 36260, '1', trunc(oracle.sysdate()), 32100, 36260, 36260, 'G', 900.00, 'NFE', 36260);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca,
    sequencial_nota_saida, numero_titulo_banco) VALUES
  (36260, 2, '36260', 1, 32100, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 28, 450.00, 237, 36260, 36260, 36260,
   '00000036260'),
  (36261, 2, '36260', 2, 32100, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 56, 450.00, 237, 36261, 36260, 36260,
   '00000036261');
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (36260, 36260), (36261, 36260);
