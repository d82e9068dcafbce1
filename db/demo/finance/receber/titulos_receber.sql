-- Receivable titles of every origin and state (keys 36000-36249), dated from the day the
-- demo is loaded, with what their editor shows: receipts of each kind, a foreign currency,
-- a bordero, a conversion, commissions, comments, instructions, slips and an advance.

-- Titles of the notes loaded before: the note's origin, local company and species.
UPDATE kovra_fin.titulo_receber SET origem = coalesce(origem, 'F'), codigo_empresa_local = coalesce(codigo_empresa_local, codigo_empresa),
       data_vencimento_original = coalesce(data_vencimento_original, data_vencimento),
       sequencial_especie_titulo = coalesce(sequencial_especie_titulo, 26001);

INSERT INTO kovra_fin.indice (codigo_indice, descricao, valor_indice, cifra, mascara) VALUES
  (1, 'REAL', 1, 'R$', ',0.00'), (36001, 'DOLAR AMERICANO', 5.2, 'US$', ',0.00')
  ON CONFLICT (codigo_indice) DO UPDATE SET cifra = EXCLUDED.cifra, mascara = EXCLUDED.mascara;
INSERT INTO kovra_fin.cotacao_indice (codigo_indice, data, valor) VALUES
  (36001, current_date::oracle.date, 5.4321), (36001, (current_date - 1)::oracle.date, 5.41);
UPDATE kovra_fis.empresa SET codigo_indice = 1;
UPDATE kovra.config_kovra SET moeda_estrangeira1 = 36001;
INSERT INTO kovra_fin.feriado (data, descricao) VALUES
  (make_date(extract(year FROM current_date)::int, 12, 25)::oracle.date, 'NATAL'),
  (make_date(extract(year FROM current_date)::int + 1, 1, 1)::oracle.date, 'CONFRATERNIZACAO UNIVERSAL');

-- Accounts: revenue and non-operating groups, a parent account and leaves; the ledger
-- of company 1 with an account that takes cost objects.
INSERT INTO kovra_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (36001, 'RECEITAS OPERACIONAIS', 'R'), (36002, 'RECEITAS NAO OPERACIONAIS', 'I'), (36003, 'DESPESAS', 'D');
INSERT INTO kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  ('3.1', 'RECEITAS DE VENDAS', 36001, 1, 1),
  ('3.1.1.01', 'VENDA DE CARNES', 36001, 1, 1),
  ('3.1.1.02', 'VENDA DE SUBPRODUTOS', 36001, 1, 1),
  ('3.2.1.01', 'RECEITAS DIVERSAS', 36002, 1, 1),
  ('3.2.1.02', 'RECEITA DESATIVADA', 36002, 0, 1),
  ('4.1.1.01', 'DESPESAS ADMINISTRATIVAS', 36003, 1, 1)
  ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO kovra_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (36001, 'ABATE', 1), (36002, 'DESOSSA', 1), (36003, 'GRAXARIA (DESATIVADO)', 0);
INSERT INTO kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (36001, 1, '3.1', 'RECEITAS DE VENDAS', 0),
  (36002, 1, '3.1.1.01', 'VENDA DE CARNES', 0),
  (36003, 1, '3.1.1.02', 'VENDA DE SUBPRODUTOS', 1),
  (36004, 1, '3.2.1.01', 'RECEITAS DIVERSAS', 1);
INSERT INTO kovra_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (36003, 36001), (36003, 36002), (36004, 36002);
INSERT INTO kovra_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);
INSERT INTO kovra_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3);

-- Company 33 approves its manual titles; company 1 asks a cost object on new titles.
INSERT INTO kovra_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (33, 0), (3, 0) ON CONFLICT DO NOTHING;
UPDATE kovra_fin.parametros SET codigo_especie_cobranca = 26001, separador_sufixo_parcela = '-';
UPDATE kovra_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 33;

-- The clerk may change titles, see everybody's and delete instructions; the supervisor not.
UPDATE kovra_rh.funcionario SET alterar_titulo = '1', visualizar_titulo_receber = 1, permite_excluir_instrucoes = 1
 WHERE username = 'FATURISTA';
UPDATE kovra_rh.funcionario SET alterar_titulo = '0', visualizar_titulo_receber = 0, permite_excluir_instrucoes = 0
 WHERE username = 'SUPERVISOR';

-- The agents' entities in the address book (all active).
UPDATE kovra_fin.representante SET id_entidade = CASE codigo_representante WHEN 1002 THEN 2 WHEN 19001 THEN 11
                                                   WHEN 19002 THEN 10 ELSE 5 END;

-- A correspondent bank: its account carries the titles on Bradesco's account 1.
INSERT INTO kovra_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (756, 'BANCO SICOOB S.A.', 1);
INSERT INTO kovra_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (36001, 756, '3001', '0', 'SICOOB CENTRO');
INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome, sequencial_agencia,
                                      codigo_empresa, seq_conta_correspondente, ativa) VALUES
  (36001, 756, '36001', '1', 'SICOOB CORRESPONDENTE', 36001, 1, 1, 'S'),
  (36002, 237, '36002', '2', 'BRADESCO MOVIMENTO', 1, 1, NULL, 'S'),
  (36003, 237, '36002', '3', 'BRADESCO MOVIMENTO FILIAL', 1, 2, NULL, 'S');
UPDATE kovra_fin.especie_cobranca SET codigo_banco = 237, percentual_mora_diaria = 0.033, multa = 2 WHERE id_especie_cobranca = 22001;
INSERT INTO kovra_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao) VALUES
  (36001, 'LIQUIDACAO NORMAL', 'L', 0), (36002, 'CONVERSAO', 'C', 2);

-- The titles.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original, data_vencimento, valor,
    codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, manual,
    situacao_aprovacao, codigo_indice, numero_titulo_banco, data_baixa, valor_recebido, codigo_tipo_baixa, multa, mora_diaria,
    desconto, observacao, usuario_criacao, data_criacao) VALUES
  (36001, 1, 1, '36001-1', 1001, 1001, 26001, current_date - 2, current_date + 1, current_date + 1, 1250.00, 237, 1, 22001, 26001,
   '3.1.1.01', 'D', 1, 'P', 1, '.', NULL, NULL, NULL, 2, 0.41, 0, 'Venda de sebo avulsa', 'FATURISTA', current_date - 2),
  (36002, 1, 1, '36002-1', 1002, 1002, 26001, current_date - 40, current_date - 1, current_date - 1, 980.50, 237, 1, 22001, 26001,
   '3.1.1.01', 'D', 1, 'P', 1, '.', NULL, NULL, NULL, 2, 0.32, 0, NULL, 'FATURISTA', current_date - 40),
  (36003, 1, 1, '36003-1', 1003, 1003, 26001, current_date - 60, current_date - 30, current_date - 30, 500.00, 1, 2, 22003, 26001,
   '3.1.1.01', 'D', 1, NULL, 1, '.', current_date - 29, 500.00, 36001, 0, 0, 0, NULL, 'FATURISTA', current_date - 60),
  (36004, 1, 1, '36004-1', 1004, 1004, 26001, current_date - 20, current_date, current_date, 3200.00, 237, 1, 22001, 26001,
   '3.1.1.01', 'F', 0, NULL, 1, '00036004', NULL, NULL, NULL, 2, 1.05, 0, NULL, 'FATURISTA', current_date - 20),
  (36005, 1, 1, '36005', 1001, 1001, 26001, current_date, current_date + 30, current_date + 30, 15000.00, NULL, NULL, 23002,
   26001, '3.1.1.01', 'P', 0, NULL, 1, '.', NULL, NULL, NULL, 0, 0, 0, 'Previsão de recebimento de exportação', 'FATURISTA', current_date),
  (36006, 1, 1, '36006-3', 1002, 1002, 26001, current_date - 5, current_date + 25, current_date + 25, 4000.00, 237, 1, 22001,
   26001, '3.2.1.01', 'T', 0, NULL, 1, '.', NULL, NULL, NULL, 2, 0, 0, 'Contrato de fornecimento 12/2025', 'FATURISTA', current_date - 5),
  (36007, 1, 1, '36007', 1002, 1002, NULL, current_date - 3, current_date + 10, current_date + 10, 600.00, NULL, NULL, 23002,
   26001, '3.2.1.01', 'A', 0, NULL, 1, '.', NULL, NULL, NULL, 0, 0, 0, 'Ressarcimento de adiantamento', 'FATURISTA', current_date - 3),
  (36008, 1, 1, '36008-1', 1001, 1001, 26001, current_date - 10, current_date + 20, current_date + 20, 2000.00, 237, 1, 22001,
   26001, '3.1.1.01', 'O', 0, NULL, 1, '.', NULL, NULL, NULL, 2, 0, 0, 'Título de conversão', 'FATURISTA', current_date - 10),
  (36009, 1, 1, '36009-1', 1001, 1001, 26001, current_date - 50, current_date - 20, current_date - 20, 2000.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '.', current_date - 10, 2000.00, 36002, 2, 0, 0, NULL, 'FATURISTA', current_date - 50),
  (36010, 1, 1, '36010-1', 1004, 1004, 26001, current_date - 15, current_date + 15, current_date + 15, 10000.00, 1, 2, 22003,
   26001, '3.1.1.02', 'D', 1, 'P', 36001, '.', NULL, NULL, NULL, 0, 0, 0, 'Exportação em dólares', 'FATURISTA', current_date - 15),
  (36011, 1, 1, '36011-1', 1002, 1002, 26001, current_date - 12, current_date + 18, current_date + 18, 7300.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '00036011', NULL, NULL, NULL, 2, 0, 0, NULL, 'FATURISTA', current_date - 12),
  (36012, 1, 1, '36012-1', 1003, 1003, 26001, current_date - 35, current_date - 5, current_date - 5, 850.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '.', current_date - 4, 850.00, 36001, 2, 0, 0, NULL, 'FATURISTA', current_date - 35),
  (36013, 1, 1, '36013-1', 1004, 1004, 26001, current_date - 45, current_date - 15, current_date - 15, 1900.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '.', current_date - 14, 1900.00, 36001, 2, 0, 0, NULL, 'FATURISTA', current_date - 45),
  (36014, 1, 1, '36014-1', 1001, 1001, 26001, current_date - 25, current_date + 5, current_date + 5, 640.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '.', NULL, NULL, NULL, 2, 0, 0, NULL, 'FATURISTA', current_date - 25),
  (36015, 33, 33, '36015-1', 1001, 1001, 26001, current_date - 1, current_date + 29, current_date + 29, 3100.00, NULL, NULL, 23002,
   26001, '3.2.1.01', 'D', 1, 'N', 1, '.', NULL, NULL, NULL, 0, 0, 0, 'Aguardando a aprovação do financeiro', 'FATURISTA', current_date - 1),
  (36016, 33, 33, '36016-1', 1002, 1002, 26001, current_date - 4, current_date + 26, current_date + 26, 1450.00, NULL, NULL, 23002,
   26001, '3.2.1.01', 'D', 1, 'A', 1, '.', NULL, NULL, NULL, 0, 0, 0, NULL, 'FATURISTA', current_date - 4),
  (36017, 33, 33, '36017-1', 1003, 1003, 26001, current_date - 6, current_date + 24, current_date + 24, 720.00, NULL, NULL, 23002,
   26001, '3.2.1.01', 'D', 1, 'R', 1, '.', NULL, NULL, NULL, 0, 0, 0, 'Reprovado: falta o contrato', 'FATURISTA', current_date - 6),
  (36018, 33, 33, '36018-1', 1004, 1004, 26001, current_date, current_date + 30, current_date + 30, 999.90, NULL, NULL, 23002,
   26001, '3.2.1.01', 'D', 1, 'P', 1, '.', NULL, NULL, NULL, 0, 0, 0, NULL, 'FATURISTA', current_date),
  (36019, 1, 1, '36019-1', 1002, 1002, 26001, current_date - 70, current_date - 40, current_date - 40, 2750.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '00036019', NULL, NULL, NULL, 2, 0.9, 0, 'Cliente em negociação', 'FATURISTA', current_date - 70),
  (36020, 1, 1, '36020-1', 1002, 1002, 26001, current_date - 8, current_date + 22, current_date + 22, 1300.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '00036020', NULL, NULL, NULL, 2, 0, 0, NULL, 'FATURISTA', current_date - 8),
  (36021, 1, 1, '36021-1', 1004, 1004, 26001, current_date - 2, current_date + 28, current_date + 28, 830.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 'P', 1, '.', NULL, NULL, NULL, 2, 0, 0, NULL, 'SUPERVISOR', current_date - 2),
  (36022, 1, 1, '36022-1', 1001, 1001, 26001, current_date - 9, current_date + 21, current_date + 21, 410.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '.', NULL, NULL, NULL, 2, 0, 0, NULL, 'FATURISTA', current_date - 9),
  (36023, 1, 1, '36023-1', 1002, 1002, 26001, current_date - 9, current_date + 21, current_date + 21, 415.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, NULL, 1, '00036023', NULL, NULL, NULL, 2, 0, 0, NULL, 'FATURISTA', current_date - 9);
UPDATE kovra_fin.titulo_receber SET banco_correspondente = 756, seq_conta_correspondente = 36001,
       nosso_numero_bcocorrespondente = '756000036021'
 WHERE sequencial_titulo_receber = 36021;
UPDATE kovra_fin.titulo_receber SET sequencial_bordero = 36001 WHERE sequencial_titulo_receber = 36011;

-- A bordero with a bank, receipts of each kind, a conversion, an advance.
INSERT INTO kovra_fin.carteira_cobranca (codigo_carteira, descricao) VALUES (1, 'COBRANCA SIMPLES'), (2, 'DESCONTADA');
INSERT INTO kovra_fin.bordero (sequencial_bordero, data, codigo_banco, sequencial_conta_corrente, taxa, custo_registro,
                               valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas, valor_liquido) VALUES
  (36001, current_date - 11, 237, 1, 1.85, 12.50, 7300.00, 135.05, 9.90, 0, 0, 7142.55);
INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento, sequencial_conta_corrente, data, documento, especie) VALUES
  (36001, 1, current_date - 4, 36012, 'DEP');
INSERT INTO kovra_fin.recebimento_titulo (sequencial_recebimento, sequencial_titulo_receber, sequencial_movimento,
    codigo_tipo_baixa, data, codigo_indice, valor, juros, despesas, desconto, abatimento, valor_liquido, valor_cotacao,
    usuario, data_criacao) VALUES
  (36001, 36012, 36001, 36001, current_date - 4, 1, 850.00, 0, 0, 0, 0, 850.00, 1, 'FATURISTA', current_date - 4),
  (36002, 36010, NULL, 36001, current_date - 2, 36001, 1000.00, 0, 0, 0, 0, 1000.00, 5.41, 'FATURISTA', current_date - 2);
INSERT INTO kovra_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, codigo_tipo_baixa,
    data, numero_cheque, codigo_banco, agencia, conta, valor, valor_liquido, usuario) VALUES
  (36001, 36004, 36001, current_date - 1, 850123, 1, '3456', '98765', 1000.00, 1000.00, 'FATURISTA');
INSERT INTO kovra_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
    data_pagamento, comprovante_retencao, numero_fatura, valor, valor_liquido, valor_cotacao, observacao, origem_lancamento, usuario)
  VALUES (36001, 36013, 36001, current_date - 14, current_date - 14, 'RET-36013', 'FAT-36013', 1900.00, 1900.00, 1,
          'Recebido por fatura de exportação', 'LTR', 'FATURISTA');
INSERT INTO kovra_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, codigo_tipo_baixa, situacao,
    data, valor, valor_liquido, observacao, usuario) VALUES
  (36001, 36014, 36001, 'P', current_date - 1, 300.00, 300.00, 'Aguardando a aprovação do recebimento', 'FATURISTA');
INSERT INTO kovra_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_tipo_baixa) VALUES
  (36001, current_date - 10, 36002);
INSERT INTO kovra_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_receber, tipo) VALUES
  (36001, 36009, 'O'), (36001, 36008, 'D');
INSERT INTO kovra_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, valor_pago) VALUES
  (36001, current_date - 30, 1000.00, 400.00);
INSERT INTO kovra_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (36001, 36007);
INSERT INTO kovra_fin.cancelamento_baixa_receber (id_cancelamento, sequencial_titulo_receber, data_cancelamento, usuario,
    data_baixa, valor) VALUES (36001, 36019, current_date - 30, 'SUPERVISOR', current_date - 35, 2750.00);

-- Commissions, comments, observation lines.
INSERT INTO kovra_fin.titulo_conta_corrente_agente (id_conta_corrente_agente, sequencial_titulo_receber, codigo_empresa,
    codigo_representante, data_criacao, data_liberacao, status, documento, valor_base, aliquota, valor_comissao, operacao) VALUES
  (36001, 36004, 1, 26001, current_date - 20, NULL, 'PENDENTE', '36004-1', 3200.00, 2.5, 80.00, 'C'),
  (36002, 36012, 1, 26001, current_date - 35, current_date - 4, 'LIBERADA', '36012-1', 850.00, 2.5, 21.25, 'C');
INSERT INTO kovra_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia,
    data_prox_ocorrencia, comentario, usuario) VALUES
  (36001, 36019, current_date - 20, current_date - 10, 'Cliente informou que pagará após o fechamento do mês.', 'FATURISTA'),
  (36002, 36019, current_date - 5, current_date + 2, 'Enviada carta de cobrança; aguardando retorno do financeiro do cliente.', 'SUPERVISOR');
INSERT INTO kovra_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
    observacao2, observacao3, observacao4) VALUES (36001, 36019, '15', '36019', '1', 2750.00);

-- Instructions: one sent in a remittance and answered, one not sent yet, one made by a
-- financial return; the catalogue's discount, local-company, species and value kinds.
INSERT INTO kovra_fin.instrucao_cobranca (id_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, complemento,
    visivel_titulo_receber, necessita_aprovacao, atualiza_titulo) VALUES
  (36001, 'CONCEDER DESCONTO', 'T', 'C', 1, 1, 0, 1),
  (36002, 'PRORROGAR VENCIMENTO', NULL, 'D', 1, 1, 0, 1),
  (36003, 'ALTERAR ESPECIE DE COBRANCA', 'I', NULL, 0, 1, 0, 0),
  (36004, 'PEDIDO DE BAIXA', NULL, NULL, 0, 1, 1, 0),
  (36005, 'ABATIMENTO', 'V', 'V', 1, 1, 0, 1),
  (36006, 'INSTRUCAO INTERNA (OCULTA)', NULL, NULL, 0, 0, 0, 0),
  (36007, 'PROTESTAR', NULL, NULL, 0, 1, 0, 0)
  ON CONFLICT (id_instrucao_cobranca) DO NOTHING;
INSERT INTO kovra_fin.instrucao_cobranca_usuario (id_instrucao_cobranca, username) VALUES (36007, 'SUPERVISOR');
INSERT INTO kovra_fin.remessa (sequencial_remessa, numero_remessa, data_remessa) VALUES (36001, 1201, current_date - 7);
INSERT INTO kovra_fin.retorno (sequencial_retorno, data_retorno) VALUES (36001, current_date - 6);
INSERT INTO kovra_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, id_instrucao_cobranca, data,
    data_criacao, usuario, usuario_criacao, complemento, observacao, sequencial_remessa, sequencial_retorno,
    id_boletim_ocorrencia_dev) VALUES
  (36001, 36020, 36002, current_date - 7, current_date - 7, 1, 'FATURISTA', to_char(current_date + 22, 'DD/MM/YYYY'),
   'Prorrogação pedida pelo cliente', 36001, 36001, NULL),
  (36002, 36020, 36004, current_date - 1, current_date - 1, 1, 'FATURISTA', '.', NULL, NULL, NULL, NULL),
  (36003, 36020, 36005, current_date, current_date, 1, 'FATURISTA', '.', 'Abatimento de devolução de 3 caixas', NULL, NULL, 36001);

-- Slips: one title with its slip stored, another whose slip failed.
INSERT INTO kovra_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, usuario_criacao,
    data_criacao, origem, valor_boleto) VALUES (36001, 36004, 'boleto_36004.pdf', 'FATURISTA', current_date - 20, 'M', 3200.00);
INSERT INTO kovra_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem) VALUES
  (36001, 36023, 'Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!');
