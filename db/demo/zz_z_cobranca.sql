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
