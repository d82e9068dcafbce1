-- Price releases of client 1001 through agent 26001 on table 23001: faturista may cut a
-- price by up to 5 % or by up to 1.00, the supervisor beyond any band; two default products
-- of every sheet; releases of the loin over this month and one of last month. Credit
-- requests of the client in each situation; faturista may release prices and ask for credit.

INSERT INTO kovra_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
VALUES (73501, 0, 5, 'P'), (73502, 0, 1, 'V');
INSERT INTO kovra_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) VALUES
  (73501, 'FATURISTA'), (73502, 'FATURISTA');
UPDATE kovra_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = 'SUPERVISOR';
UPDATE kovra_rh.funcionario SET permite_liberar_preco_venda = 1 WHERE username = 'FATURISTA';

INSERT INTO kovra_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto) VALUES
  (73501, 72002), (73502, 72003);

INSERT INTO kovra_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado,
    data_vencimento, data_vencimento_final, comissao, altera_comissao, venda_liberada, liberado_preco_fora_alcada,
    rede, usuario) VALUES
  (73501, 1, 1001, 26001, 23001, NULL, 72001, 42.9000, 41.9000, date_trunc('month', oracle.sysdate()),
   date_trunc('month', oracle.sysdate()) + interval '1 month' - interval '1 day', 0, 0, 0, 0, 0, 'FATURISTA'),
  (73502, 1, 1001, 26001, 23001, NULL, 72006, 28.0000, 26.0000,
   date_trunc('month', oracle.sysdate()) - interval '1 month', date_trunc('month', oracle.sysdate()) - interval '1 day',
   0, 0, 0, 1, 0, 'SUPERVISOR');

UPDATE kovra_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 1;
INSERT INTO kovra_ven.permissao_analise_credito (usuario, solicitar_credito) VALUES ('FATURISTA', 1)
  ON CONFLICT (usuario) DO UPDATE SET solicitar_credito = 1;
INSERT INTO kovra_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado, motivo,
    situacao, data_situacao, origem, valor_aprovado, data_aprovacao, usuario_aprovacao) VALUES
  (73501, 71001, trunc(oracle.sysdate()) + interval '9 hours', 'FATURISTA', 50000, 'PEDIDOS DE FIM DE ANO', 'P',
   NULL, 'MA', NULL, NULL, NULL),
  (73502, 71001, trunc(oracle.sysdate()) + interval '10 hours', 'FATURISTA', 60000, 'NOVA LOJA', 'E',
   trunc(oracle.sysdate()) + interval '11 hours', 'PD', NULL, NULL, NULL),
  (73503, 71001, trunc(oracle.sysdate()) + interval '12 hours', 'FATURISTA', 40000, 'AUMENTO DE VOLUME', 'A',
   trunc(oracle.sysdate()) + interval '13 hours', 'MA', 35000, trunc(oracle.sysdate()) + interval '13 hours', 'SUPERVISOR'),
  (73504, 71001, trunc(oracle.sysdate()) + interval '23 hours 30 minutes', 'FATURISTA', 90000, 'SEM GARANTIAS', 'C',
   trunc(oracle.sysdate()) + interval '23 hours 40 minutes', 'MA', NULL, NULL, 'SUPERVISOR');
