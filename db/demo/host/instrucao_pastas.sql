-- Collection instructions (rows 36780-36799): the catalogue's instructions that go to the
-- bank in a remittance and its number complement, and the titles of closed load lists that
-- "Todos os Títulos de Pastas Fechadas" offers or leaves out.

-- Instructions for the bank go in a remittance; the species change and the internal one do not.
UPDATE kovra_fin.instrucao_cobranca SET gera_remessa = 1
 WHERE id_instrucao_cobranca IN (22001, 22002, 36001, 36002, 36004, 36005, 36007);
INSERT INTO kovra_fin.instrucao_cobranca (id_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, complemento,
    visivel_titulo_receber, necessita_aprovacao, atualiza_titulo, gera_remessa) VALUES
  (36008, 'CONCEDER ABATIMENTO EM VALOR', NULL, 'N', 1, 1, 0, 0, 1),
  (36009, 'REGISTRAR TITULO NO BANCO', NULL, NULL, 0, 1, 0, 0, 1);

-- Duplicates and service duplicates go to the bank, promissory notes do not.
UPDATE kovra_fin.especie_titulo SET remessa_bancaria = 1 WHERE sequencial_especie_titulo = 26001;
INSERT INTO kovra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria) VALUES
  (36780, 'DS', 'DUPLICATA DE SERVICO', 1);

-- Load list 36780 closed yesterday, 36781 still open.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data_baixa) VALUES
  (36780, 1, current_date - 3, current_date - 1),
  (36781, 1, current_date - 1, NULL);
INSERT INTO kovra_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido, quantidade, peso) VALUES
  (36780, 36780, 36780, 10, 250.000), (36781, 36780, 36781, 8, 200.000), (36782, 36780, 36782, 1, 0),
  (36783, 36781, 36783, 12, 300.000), (36784, 36780, 36784, 5, 125.000), (36785, 36780, 36785, 6, 150.000),
  (36786, 36780, 36786, 4, 100.000), (36787, 36780, 36787, 9, 225.000);

-- Open titles of the orders: 36780-36782 of the closed list on slips (36782 a service
-- duplicate), 36783 of the open list, 36784 a promissory note, 36785 in a portfolio that is
-- no bank collection, 36786 already sent to the bank, 36787 of the branch.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    codigo_cliente, codigo_cedente, codigo_representante, data_emissao, data_vencimento_original, data_vencimento, valor,
    codigo_banco, sequencial_conta_corrente, id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, manual,
    codigo_indice, numero_titulo_banco, multa, mora_diaria, desconto, abatimento, usuario_criacao, data_criacao) VALUES
  (36780, 1, 1, '36780-1', 1003, 1003, 26001, current_date - 3, current_date + 27, current_date + 27, 1250.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, 1, '00036780', 2, 0.05, 0, NULL, 'FATURISTA', current_date - 3),
  (36781, 1, 1, '36781-1', 1004, 1004, 26001, current_date - 3, current_date + 27, current_date + 27, 980.00, 237, 1, 26001,
   26001, '3.1.1.01', 'F', 0, 1, '00036781', 2, 0.05, 0, NULL, 'FATURISTA', current_date - 3),
  (36782, 1, 1, '36782-1', 1003, 1003, 26001, current_date - 3, current_date + 27, current_date + 27, 150.00, 237, 1, 22001,
   36780, '3.1.1.01', 'F', 0, 1, '00036782', 2, 0.05, 0, NULL, 'FATURISTA', current_date - 3),
  (36783, 1, 1, '36783-1', 1004, 1004, 26001, current_date - 1, current_date + 29, current_date + 29, 1430.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, 1, '00036783', 2, 0.05, 0, NULL, 'FATURISTA', current_date - 1),
  (36784, 1, 1, '36784-1', 1003, 1003, 26001, current_date - 3, current_date + 27, current_date + 27, 610.00, 237, 1, 22001,
   36750, '3.1.1.01', 'F', 0, 1, '00036784', 0, 0, 0, NULL, 'FATURISTA', current_date - 3),
  (36785, 1, 1, '36785-1', 1004, 1004, 26001, current_date - 3, current_date + 27, current_date + 27, 740.00, NULL, NULL, 24010,
   26001, '3.1.1.01', 'F', 0, 1, NULL, 0, 0, 0, NULL, 'FATURISTA', current_date - 3),
  (36786, 1, 1, '36786-1', 1003, 1003, 26001, current_date - 3, current_date + 27, current_date + 27, 520.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, 1, '00036786', 2, 0.05, 0, NULL, 'FATURISTA', current_date - 3),
  (36787, 2, 2, '36787-1', 1004, 1004, 26001, current_date - 3, current_date + 27, current_date + 27, 860.00, 237, 1, 22001,
   26001, '3.1.1.01', 'F', 0, 1, '00036787', 2, 0.05, 0, NULL, 'FATURISTA', current_date - 3);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT k, k, k FROM generate_series(36780, 36787) k;

-- What title 36786 was given, one instruction of each complement kind: a new due date, an
-- abatement in value, a free text, an abatement of the returned goods, a protest and a move
-- to Bradesco slips on the company's movement account; the date sent it to the bank.
INSERT INTO kovra_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, id_instrucao_cobranca, data,
    data_criacao, usuario, usuario_criacao, complemento, observacao, seq_conta_corrente) VALUES
  (36780, 36786, 36002, current_date - 2, current_date - 2, 1, 'FATURISTA', to_char(current_date + 37, 'DD/MM/YYYY'),
   'Prorrogação de dez dias', NULL),
  (36781, 36786, 36008, current_date - 2, current_date - 2, 1, 'FATURISTA', '25,00', 'Avaria de uma caixa', NULL),
  (36782, 36786, 36001, current_date - 2, current_date - 2, 1, 'FATURISTA', 'ATE O VENCIMENTO', 'Cliente antigo', NULL),
  (36783, 36786, 36005, current_date - 2, current_date - 2, 1, 'FATURISTA', '.', 'Devolução de duas caixas', NULL),
  (36784, 36786, 36007, current_date - 2, current_date - 2, 1, 'FATURISTA', '.', '.', NULL),
  (36785, 36786, 36003, current_date - 2, current_date - 2, 1, 'FATURISTA', '22001', '.', 36002);
