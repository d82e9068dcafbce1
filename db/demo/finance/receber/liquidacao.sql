-- Settlement of receivable titles (rows 36750-36999): settlement types of the six kinds, the
-- accounts and bank histories they propose, where fines and interest go, open titles early
-- and late of two customers on two locals, and past settlements of each kind.

-- The ledger accounts of the additions and deductions, and the companies' receipt history.
INSERT INTO kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (36750, 1, '3.3.1.01', 'JUROS E MULTAS RECEBIDOS', 0),
  (36751, 1, '3.3.1.02', 'JUROS DE MORA RECEBIDOS', 0),
  (36752, 1, '4.3.1.01', 'DESCONTOS CONCEDIDOS', 0),
  (36753, 1, '4.3.1.02', 'ABATIMENTOS CONCEDIDOS', 0);
UPDATE kovra_fis.empresa SET codigo_historico_recebimento = 36301 WHERE codigo_empresa IN (1, 2);

-- The fine and the interest go to addition 1 and 2, the discount and the abatement to
-- deduction 1 and 2; the branch (local 2) puts fine and interest together in addition 1.
INSERT INTO kovra_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (2, 0) ON CONFLICT DO NOTHING;
UPDATE kovra_fin.parametros SET rec_acrescimo1 = 36750, rec_acrescimo2 = 36751, rec_desconto1 = 36752, rec_desconto2 = 36753,
       rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1, rec_desconto1_desconto_ate = 1, rec_desconto2_abatimento = 1
 WHERE codigo_empresa = 1;
UPDATE kovra_fin.parametros SET rec_acrescimo1 = 36750, rec_desconto1 = 36752,
       rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 1
 WHERE codigo_empresa = 2;

-- The settlement types of the six kinds; "Banco" proposes the movement account and its
-- history. "Desconto Folha" may not settle slips of the collection species 26001.
INSERT INTO kovra_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao, receber,
                                  sequencial_conta_corrente, permite_alterar_conta, codigo_historico_bancario,
                                  permite_alterar_historico) VALUES
  (36750, 'RECEBIMENTO A VISTA', 'D', 0, 1, NULL, 1, NULL, 1),
  (36751, 'DESCONTO EM FOLHA', 'F', 0, 1, NULL, 1, NULL, 1),
  (36752, 'BAIXA POR CANCELAMENTO', 'N', 1, 1, NULL, 1, NULL, 1),
  (36753, 'DEPOSITO BANCARIO', 'B', 0, 1, 36002, 1, 36301, 1),
  (36754, 'CHEQUE PRE-DATADO', 'C', 0, 1, NULL, 1, NULL, 1),
  (36755, 'CONVERSAO DE TITULOS', 'V', 0, 1, NULL, 1, NULL, 1),
  (36756, 'BAIXA SUPERVISOR', 'D', 0, 1, NULL, 1, NULL, 1);
INSERT INTO kovra_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (36751, 26001);
INSERT INTO kovra_fin.tipo_baixa_usuario (codigo_tipo_baixa, username) VALUES (36756, 'SUPERVISOR');
UPDATE kovra_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente IN (1, 2);
UPDATE kovra_rh.funcionario SET cancelar_liquidacao = 1 WHERE username IN ('FATURISTA', 'SUPERVISOR');

-- Open titles (the late ones of the customer already in arrears): 36750 ten days late (fine 2 %, interest 0.05 a day on 100.00: 2.00 and 0.50),
-- 36751 early with 3 % discount up to its discount date and a 5.00 abatement, 36752 and
-- 36753 of the second customer, 36754 of local 2, 36755 and 36756 to settle by bank,
-- 36757 a slip of species 26001.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original, data_vencimento, valor,
    codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, manual,
    codigo_indice, numero_titulo_banco, multa, mora_diaria, desconto, data_desconto, abatimento, observacao,
    usuario_criacao, data_criacao) VALUES
  (36750, 1, 1, '36750-1', 1002, 1002, 26001, current_date - 40, current_date - 10, current_date - 10, 100.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036750', 2, 0.05, 0, NULL, NULL, 'Atrasado dez dias', 'FATURISTA', current_date - 40),
  (36751, 1, 1, '36751-1', 1001, 1001, 26001, current_date - 5, current_date + 25, current_date + 25, 1000.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036751', 2, 0.10, 3, current_date + 5, 5.00, 'Desconto até o dia 5', 'FATURISTA', current_date - 5),
  (36752, 1, 1, '36752-1', 1002, 1002, 26001, current_date - 20, current_date + 10, current_date + 10, 450.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036752', 2, 0.10, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 20),
  (36753, 1, 1, '36753-1', 1002, 1002, 26001, current_date - 35, current_date - 3, current_date - 3, 320.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036753', 2, 0.10, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 35),
  (36754, 2, 2, '36754-1', 1002, 1002, 26001, current_date - 30, current_date - 2, current_date - 2, 780.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036754', 2, 0.20, 0, NULL, NULL, 'Título da filial', 'FATURISTA', current_date - 30),
  (36755, 1, 1, '36755-1', 1001, 1001, 26001, current_date - 10, current_date + 20, current_date + 20, 250.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036755', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 10),
  (36756, 1, 1, '36756-1', 1002, 1002, 26001, current_date - 10, current_date + 20, current_date + 20, 175.50, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036756', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 10),
  (36757, 1, 1, '36757-1', 1001, 1001, 26001, current_date - 10, current_date + 20, current_date + 20, 300.00, 237, 1, 26001,
   26001, '3.1.1.01', 'D', 1, 1, '00036757', 0, 0, 0, NULL, NULL, 'Boleto da carteira', 'FATURISTA', current_date - 10),
-- settled before: by cash, by bank (two titles), by cheque and by conversion into 36764
  (36758, 1, 1, '36758-1', 1001, 1001, 26001, current_date - 30, current_date - 5, current_date - 5, 210.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036758', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 30),
  (36759, 1, 1, '36759-1', 1002, 1002, 26001, current_date - 30, current_date - 4, current_date - 4, 150.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036759', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 30),
  (36760, 1, 1, '36760-1', 1002, 1002, 26001, current_date - 30, current_date - 4, current_date - 4, 90.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036760', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 30),
  (36761, 1, 1, '36761-1', 1001, 1001, 26001, current_date - 30, current_date - 3, current_date - 3, 400.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036761', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 30),
  (36762, 1, 1, '36762-1', 1001, 1001, 26001, current_date - 30, current_date - 2, current_date - 2, 120.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036762', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 30),
  (36764, 1, 1, '36764-1', 1001, 1001, 26001, current_date - 2, current_date + 28, current_date + 28, 120.00, 237, 1, 22001,
   26001, '3.1.1.01', 'O', 0, 1, '00036764', 0, 0, 0, NULL, NULL, 'Título de conversão', 'FATURISTA', current_date - 2);

-- The past settlements; the titles follow them through the database's triggers.
INSERT INTO kovra_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
    valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, observacao) VALUES
  (36750, 36758, 36750, current_date - 3, 210.00, 210.00, 0, 0, 0, 0, 'Pago no caixa');
INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
    codigo_historico, codigo_especie_movimento, valor, origem, codigo_empresa) VALUES
  (36750, 36002, current_date - 2, 'DIVERSOS', 36301, 36300, 240.00, 'R', 1);
INSERT INTO kovra_fin.recebimento_titulo (sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa, data,
    codigo_indice, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2) VALUES
  (36759, 36750, 36753, current_date - 2, 1, 150.00, 150.00, 0, 0, 0, 0),
  (36760, 36750, 36753, current_date - 2, 1, 90.00, 90.00, 0, 0, 0, 0);
INSERT INTO kovra_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_cliente, numero_cheque, data_vencimento, valor,
                                  data, codigo_tipo_baixa) VALUES
  (36750, 1, 1001, '000451', current_date + 15, 400.00, current_date - 1, 36754);
INSERT INTO kovra_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, sequencial_cheque_pre,
    codigo_tipo_baixa, data, numero_cheque, codigo_banco, agencia, conta, valor_bruto, valor_liquido, acrescimo1, acrescimo2,
    desconto1, desconto2) VALUES
  (36750, 36761, 36750, 36754, current_date - 1, 451, 237, '1234', '56789', 400.00, 400.00, 0, 0, 0, 0);
INSERT INTO kovra_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (36750, 36750);
INSERT INTO kovra_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_tipo_baixa) VALUES
  (36750, current_date - 2, 36755);
INSERT INTO kovra_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_receber, tipo, sequencial_titulo_origem,
                                              sequencial_titulo_destino) VALUES
  (36750, 36762, 'O', 36762, 36764), (36750, 36764, 'D', 36762, 36764);
INSERT INTO kovra_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
    valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, observacao) VALUES
  (36751, 36762, 36755, current_date - 2, 120.00, 120.00, 0, 0, 0, 0, 'Convertido no título 36764-1');
-- Made by the clerk.
UPDATE kovra_fin.recebimento_fatura SET usuario = 'FATURISTA' WHERE sequencial_titulo_receber BETWEEN 36750 AND 36999;
UPDATE kovra_fin.recebimento_titulo SET usuario = 'FATURISTA' WHERE sequencial_titulo_receber BETWEEN 36750 AND 36999;
UPDATE kovra_fin.recebimento_titulo_cheque SET usuario = 'FATURISTA' WHERE sequencial_titulo_receber BETWEEN 36750 AND 36999;
-- The receivables' older bank receipt as a settlement lists it.
UPDATE kovra_fin.movimento_bancario SET valor = 850.00, codigo_historico = 36300, codigo_especie_movimento = 36300, origem = 'R',
       codigo_empresa = 1
 WHERE sequencial_movimento = 36001;
-- The promissory note, the species a conversion's new titles take.
INSERT INTO kovra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (36750, 'NPR', 'NOTA PROMISSORIA');
-- What a goods return proposes on company 1's titles: a discount on part of the goods, an
-- abatement of the whole return, on slips (electronic collection) or on deposit.
UPDATE kovra_fin.parametros SET codigo_instrucao_parcial = 36001, codigo_instrucao_integral = 36005,
       instrucao_parcial_deposito = 22001, instrucao_integral_deposito = 36004,
       classificacao_com_envio = 36002, devolucao_outra_venda_c_envio = 36005
 WHERE codigo_empresa = 1;
UPDATE kovra_fin.especie_cobranca SET cobranca_eletronica = 1 WHERE id_especie_cobranca = 26001;
