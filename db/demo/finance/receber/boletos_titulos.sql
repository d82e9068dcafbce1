-- The slips of receivable titles: load list 2201's Bradesco titles carry Bradesco's account,
-- so a clerk makes their slips from the titles screen.
UPDATE kovra_fin.titulo_receber SET sequencial_conta_corrente = 1 WHERE sequencial_titulo_receber IN (22001, 22002);

-- Substitute and complementary slips, and the credit-bureau slip (keys 36500-36749): the
-- withdrawal-from-bank instruction of company 1; title 36510 with a slip and the withdrawal
-- (a substitute slip applies), 36511 with a slip, receipts and the withdrawal (a complementary
-- one), 36512 with a slip and no withdrawal; 36513 and 36514 gathered by the closed PEFIN
-- item 36500, 36515 by item 36501 of a remittance not closed yet. The overdue ones are of
-- client 1002, already overdue in the demo.
INSERT INTO kovra_fin.instrucao_cobranca (id_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
    visivel_titulo_receber, atualiza_titulo) VALUES (36500, 'PEDIDO DE BAIXA - RETIRADA DO BANCO', NULL, 'N', 1, 0);
UPDATE kovra_ven.parametros SET codigo_instrucao_cancelamento = 36500 WHERE codigo_empresa = 1;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    parcela, codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original,
    data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo,
    codigo_empenho, origem, manual, situacao_aprovacao, codigo_indice, numero_titulo_banco, multa, mora_diaria, desconto,
    usuario_criacao, data_criacao) VALUES
  (36510, 1, 1, '36510-1', 1, 1002, 1002, 26001, current_date - 30, current_date - 5, current_date - 5, 1800.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '880001', 2, 0.59, 0, 'FATURISTA', current_date - 30),
  (36511, 1, 1, '36511-1', 1, 1002, 1002, 26001, current_date - 30, current_date - 3, current_date - 3, 2400.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '880002', 2, 0.79, 0, 'FATURISTA', current_date - 30),
  (36512, 1, 1, '36512-1', 1, 1001, 1001, 26001, current_date - 10, current_date + 20, current_date + 20, 960.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '880003', 2, 0.32, 0, 'FATURISTA', current_date - 10),
  (36513, 1, 1, '36513-1', 1, 1002, 1002, 26001, current_date - 60, current_date - 25, current_date - 25, 700.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '.', 2, 0.23, 0, 'FATURISTA', current_date - 60),
  (36514, 1, 1, '36514-1', 1, 1002, 1002, 26001, current_date - 60, current_date - 20, current_date - 20, 300.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '.', 2, 0.10, 0, 'FATURISTA', current_date - 60),
  (36515, 1, 1, '36515-1', 1, 1002, 1002, 26001, current_date - 50, current_date - 15, current_date - 15, 410.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '.', 2, 0.14, 0, 'FATURISTA', current_date - 50);
INSERT INTO kovra_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
    usuario_criacao, data_criacao, origem, valor_boleto, justificativa) VALUES
  (36500, 36510, 'boleto_36510.pdf', 'FATURISTA', current_date - 30, 'M', 1800.00, 'Boleto da emissão'),
  (36501, 36511, 'boleto_36511.pdf', 'FATURISTA', current_date - 30, 'M', 2400.00, 'Boleto da emissão'),
  (36502, 36512, 'boleto_36512.pdf', 'FATURISTA', current_date - 10, 'M', 960.00, 'Boleto da emissão');
INSERT INTO kovra_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, id_instrucao_cobranca,
    data, data_criacao, usuario, usuario_criacao) VALUES
  (36500, 36510, 36500, current_date - 1, current_date - 1, 1, 'FATURISTA'),
  (36501, 36511, 36500, current_date - 1, current_date - 1, 1, 'FATURISTA');
INSERT INTO kovra_fin.recebimento_titulo (sequencial_recebimento, sequencial_titulo_receber, sequencial_movimento,
    codigo_tipo_baixa, data, codigo_indice, valor, juros, despesas, desconto, abatimento, valor_liquido, valor_cotacao,
    usuario, data_criacao) VALUES
  (36500, 36511, 36001, 36001, current_date - 2, 1, 1000.00, 0, 0, 0, 0, 1000.00, 1, 'FATURISTA', current_date - 2);
INSERT INTO kovra_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento) VALUES
  (36500, 365, current_date - 1, 'FINANCEIRO'), (36501, 366, NULL, NULL);
INSERT INTO kovra_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado, codigo_empresa,
    codigo_cliente, data_emissao, data_vencimento, data_base, valor_boleto, id_especie_cobranca, codigo_banco,
    sequencial_conta_corrente, numero_titulo, numero_titulo_banco) VALUES
  (36500, 36500, 'B', 1, 1002, current_date, current_date + 10, current_date + 10, 1000.00, 22001, 237, 1, 'PEFIN-365', NULL),
  (36501, 36501, 'B', 1, 1002, current_date, current_date + 10, current_date + 10, 410.00, 22001, 237, 1, 'PEFIN-366', NULL);
INSERT INTO kovra_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) VALUES
  (36500, 36513), (36500, 36514), (36501, 36515);
-- 36516 with a slip and then a value-changing instruction, 36517 with a slip and a supplier's
-- authorisation code, 36518 with a slip of a species with an agreement at the slip service.
INSERT INTO kovra_fin.instrucao_cobranca (id_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
    visivel_titulo_receber, atualiza_titulo) VALUES (36501, 'ALTERAR VALOR DO TITULO', 'V', 'N', 1, 1);
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente, codigo_carteira,
    id_convenio_plugboleto) VALUES (36500, 'BOLETO CONVENIO SERVICO', 'CO', 1, '09', 36500);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    parcela, codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original,
    data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo,
    codigo_empenho, origem, manual, situacao_aprovacao, codigo_indice, numero_titulo_banco, codigo_autorizacao_fornecedor,
    usuario_criacao, data_criacao) VALUES
  (36516, 1, 1, '36516-1', 1, 1001, 1001, 26001, current_date - 10, current_date + 20, current_date + 20, 640.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '880004', NULL, 'FATURISTA', current_date - 10),
  (36517, 1, 1, '36517-1', 1, 1001, 1001, 26001, current_date - 10, current_date + 20, current_date + 20, 520.00, 237, 1,
   22001, 26001, '3.1.1.01', 'D', 1, 'A', 1, '880005', 'SP-36517', 'FATURISTA', current_date - 10),
  (36518, 1, 1, '36518-1', 1, 1002, 1002, 26001, current_date - 10, current_date + 20, current_date + 20, 880.00, 237, 1,
   36500, 26001, '3.1.1.01', 'D', 1, 'A', 1, '880006', NULL, 'FATURISTA', current_date - 10);
INSERT INTO kovra_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
    usuario_criacao, data_criacao, origem, valor_boleto, justificativa) VALUES
  (36516, 36516, 'boleto_36516.pdf', 'FATURISTA', current_date - 10, 'M', 640.00, 'Boleto da emissão'),
  (36517, 36517, 'boleto_36517.pdf', 'FATURISTA', current_date - 10, 'A', 520.00, NULL),
  (36518, 36518, 'boleto_36518.pdf', 'FATURISTA', current_date - 10, 'M', 880.00, 'Boleto do serviço');
INSERT INTO kovra_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, id_instrucao_cobranca,
    data, data_criacao, usuario, usuario_criacao, complemento) VALUES
  (36516, 36516, 36501, current_date - 2, current_date - 2, 1, 'FATURISTA', '600,00');

-- Load list 36520 of company 1, closed and apt to invoice: two orders charged by Itaú slips
-- (30/60 days), one of ATACADAO (financial addresses) and one of DISTRIBUIDORA NORTE (none).
-- The plant puts the slips' typed line on the DANFE, so its invoicing stores the slips of
-- the notes' titles; the e-document manager's send mails them and "Documentos" prints them.
UPDATE kovra_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 1;
INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro, codigo_municipio, municipio,
    cep) VALUES
  (4, 'TRAVESSA PADRE EUTIQUIO', '1200', 'BATISTA CAMPOS', 1501402, 'BELEM', '66023-710');
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes) VALUES
  (36520, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 12.0/24, 'A', 'RVD3E65', 'GO', 'L-36520', 0, 1, 1,
   '13:00', 'Boletos Itau');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, id_especie_cobranca, codigo_condicao_pagamento, expedido,
    ordem_carregamento) VALUES
  (36520, 36520, 1, 1002, 1, trunc(oracle.sysdate()), 36520, 'A', 22002, 1, 1, 1),
  (36521, 36521, 1, 1004, 1, trunc(oracle.sysdate()), 36520, 'A', 22002, 1, 1, 2);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario,
    expedido) VALUES
  (36520, 36520, 3, 8, 160, 1, 8, 8, 160, 165, 59.90, 1),
  (36521, 36521, 4, 4, 96, 1, 4, 4, 96, 99, 42.00, 1);

-- The plant mails the slips it makes, with the demo's slip text 1 (notification process 1).
UPDATE kovra_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 1 WHERE codigo_empresa = 1;

-- The supervisor views the slips of e-documents (issue mode "V") rather than printing them;
-- title 36522-1 at Itaú is his, the only kind of title he sees.
UPDATE kovra_rh.funcionario SET modo_emissao_documento_edoc = 'V' WHERE username = 'SUPERVISOR';
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    parcela, codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original,
    data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo,
    codigo_empenho, origem, manual, situacao_aprovacao, codigo_indice, multa, mora_diaria, desconto,
    usuario_criacao, data_criacao) VALUES
  (36522, 1, 1, '36522-1', 1, 1002, 1002, 26001, current_date, current_date + 30, current_date + 30, 1250.00, 341,
   22001, 22002, 26001, '3.1.1.01', 'D', 1, 'A', 1, 2, 0.41, 0, 'SUPERVISOR', current_date);

-- Caixa's account 22002 prints its slips through CobreBemX (the demo's cobrebemx.ini holds
-- its code 1234560): title 36523-1 of species 36502 on it, with the bank's own receipt.
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente, codigo_carteira,
    multa, percentual_mora_diaria, tipo_identificador_boleto, cobranca_registrada) VALUES
  (36502, 'BOLETO CAIXA COBREBEMX', 'CO', 22002, 'RG', 2, 0.033, 4, 1);
INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
VALUES (36500, 22002, 36502, 1);
UPDATE kovra_fin.banco SET html_boleto_cobrebemx = '<html><body><p><b>CAIXA ECONOMICA FEDERAL</b></p><p>Recibo do '
    'Pagador - pague em qualquer agencia, lotérica ou correspondente CAIXA AQUI.</p></body></html>'
 WHERE codigo_banco = 104;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    parcela, codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original,
    data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo,
    codigo_empenho, origem, manual, situacao_aprovacao, codigo_indice, multa, mora_diaria, desconto,
    usuario_criacao, data_criacao) VALUES
  (36523, 1, 1, '36523-1', 1, 1002, 1002, 26001, current_date, current_date + 30, current_date + 30, 730.00, 104,
   22002, 36502, 26001, '3.1.1.01', 'D', 1, 'A', 1, 2, 0.24, 0, 'FATURISTA', current_date);

-- Bradesco's protest species 36503 was homologated on account 1 with a 2 % fine, since
-- raised to 5 %: the slip of its title 36524-1 is refused with the divergence shown. (The
-- key is scrambled with the installation's default key, KOVRA_TEXT_SCRAMBLE_KEY unset.)
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente, codigo_carteira,
    multa, percentual_mora_diaria, tipo_identificador_boleto, cobranca_registrada) VALUES
  (36503, 'BOLETO BRADESCO PROTESTO', 'CO', 1, '09', 5, 0.033, 4, 1);
INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado,
    chave_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto) VALUES
  (36501, 1, 36503, 1,
   'FA04F64458DF68AAFA64F0110175BF3DA89F8FEC1A1025769BA26CDE25E508091D0B5CBA1E2909608CBB6A8BFE2A57E262D1'
   '137B9BAFCA2D35EF0C1A3A071345D15F47ADBA708DF6083ABBF172ABFA152100719FB59BDA7AF346FF29087E848DA9DD0114'
   '166B9BF7569C9EA49DDF071FE1669DA296D60B1C2E7890A6ACED0C7AC4D134C68588ED7FF4729487E37A87AACB2E28D560FD'
   '63B2DB1832D63C4A2A2461B2A7A4EF4A33167F998AAAD065DB3A83291DFA1C63CF6F99431CB34ECB3E45E246B3D16FD369A0'
   '5DCB3054F4262C9028EA17A0F63BFA77BDBD468ADF0317B3FA2EFE43899ED53E0B3EA89290A2C6C550CF77C567B41D7DB967'
   'FF4DE62C5257CA9AEE1D2E0078E668E22EB96FB12EBC6BE87CC576B022C34CA1AEA173D519D0498A8BA065F322C250BAFE6C'
   '98C10B34D6C5012BFF4281AA7AD96693B305A862BDDD220D2B9A9B7DD231E61572CDAC58B8C9B5883CF87ED667BC',
   current_date - 20, 'FATURISTA', 1);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    parcela, codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original,
    data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo,
    codigo_empenho, origem, manual, situacao_aprovacao, codigo_indice, multa, mora_diaria, desconto,
    usuario_criacao, data_criacao) VALUES
  (36524, 1, 1, '36524-1', 1, 1002, 1002, 26001, current_date, current_date + 30, current_date + 30, 1540.00, 237, 1,
   36503, 26001, '3.1.1.01', 'D', 1, 'A', 1, 5, 0.51, 0, 'FATURISTA', current_date);
