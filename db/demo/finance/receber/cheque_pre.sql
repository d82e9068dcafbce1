-- Settlement by post-dated cheques (rows 36900-36919): the companies' cheque species, the
-- cheque type proposing the movement account, the agencies the demo cheques are drawn on,
-- the cheque readers of two workstations, and open titles to settle by cheque.

INSERT INTO kovra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (36900, 'CH', 'CHEQUE PRE-DATADO');
UPDATE kovra_fin.parametros SET sequencial_especie_cheque = 36900 WHERE codigo_empresa IN (1, 2);
UPDATE kovra_fin.tipo_baixa SET sequencial_conta_corrente = 36002 WHERE codigo_tipo_baixa = 36754;
INSERT INTO kovra_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (36900, 237, '3210', '7', 'BRADESCO RIO VERDE'),
  (36901, 1, '4455', '1', 'BB RIO VERDE');

-- Cheques are read from their CMC-7 line: on the workstation this demo runs on by a reader
-- that types into the barcode field, at the second cashier's desk by a serial reader on COM2.
UPDATE kovra.config_kovra SET utiliza_leitor_cheque = 1;
\set estacao `uname -n`
INSERT INTO kovra_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor) VALUES
  (1, upper(left(split_part(:'estacao', '.', 1), 15)), 'L');
\unset estacao
INSERT INTO kovra_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,
                                         bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES
  (1, 'CAIXA02', 'S', 'COM2', 2400, 7, 1, 'Nenhum', 'Nenhum');

-- Open titles: 36900 of the first customer, to pay with two cheques; 36901 and 36902 of the
-- second, to pay with one.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original, data_vencimento, valor,
    codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, manual,
    codigo_indice, numero_titulo_banco, multa, mora_diaria, desconto, data_desconto, abatimento, observacao,
    usuario_criacao, data_criacao) VALUES
  (36900, 1, 1, '36900-1', 1001, 1001, 26001, current_date - 5, current_date + 15, current_date + 15, 380.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036900', 0, 0, 0, NULL, NULL, 'Pago em dois cheques', 'FATURISTA', current_date - 5),
  (36901, 1, 1, '36901-1', 1002, 1002, 26001, current_date - 5, current_date + 20, current_date + 20, 150.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036901', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 5),
  (36902, 1, 1, '36902-1', 1002, 1002, 26001, current_date - 5, current_date + 20, current_date + 20, 230.00, 237, 1, 22001,
   26001, '3.1.1.01', 'D', 1, 1, '00036902', 0, 0, 0, NULL, NULL, NULL, 'FATURISTA', current_date - 5);
