-- Payable titles: suppliers active, inactive, blocked and of an inactive entity, a favoured
-- party with its account; species allowed, needing approval and forbidden to the clerk
-- (codes 13001-13004, the species key is five digits); a company the clerk may not use;
-- titles of every origin: open, settled in reais and in dollars, approved with a
-- three-step history, of a closed and of an open note, of an entry tax; occurrence types
-- of each kind.
UPDATE kovra.config_kovra SET aprovacao_pagamento = 1, moeda_estrangeira1 = 36001, utiliza_academico = 0;
UPDATE kovra_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE username IN ('FATURISTA', 'KOVRA');
INSERT INTO kovra_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
UPDATE kovra_fin.parametros SET altera_titulo_pagar = 0, dias_minimo_vencimento = 0, dias_vencimento_futuro_pagar = 0
 WHERE codigo_empresa = 1;

INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade)
VALUES (130000, 'FRIGORIFICO FILIAL RESTRITA LTDA', 'FILIAL RESTRITA', '13.000.000/0001-30', '130000130', 'MT', 'FRIG');
INSERT INTO kovra.empresa_usuario_negada (codigo_empresa, usuario) VALUES (130000, 'FATURISTA');

-- The suppliers stand on entities of the demo's registry (3 is inactive).
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, nome_fantasia, tipo_pessoa, situacao,
    bloqueado, codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta) VALUES
  (130000, 5, 'PECUARIA BOA VISTA LTDA', '13.100.000/0001-00', 'BOA VISTA', 'J', 'A', 0, NULL, NULL, NULL, NULL, NULL),
  (130001, 7, 'TRANSPORTES PARADO LTDA', '13.100.001/0001-00', 'PARADO', 'J', 'I', 0, NULL, NULL, NULL, NULL, NULL),
  (130002, 6, 'EMBALAGENS BLOQUEADAS LTDA', '13.100.002/0001-00', 'BLOQUEADAS', 'J', 'A', 1, NULL, NULL, NULL, NULL, NULL),
  (130003, 4, 'JOAO DA SILVA FAVORECIDO', '123.456.789-09', 'JOAO', 'F', 'A', 0, NULL, '0001', '0', '55555', '1'),
  (130004, 3, 'INSUMOS DESATIVADOS LTDA', '13.100.004/0001-00', 'DESATIVADOS', 'J', 'A', 0, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kovra_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, cnpj_cpf,
    tipo_pessoa, codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta)
SELECT 130000, 5, 4, '123.456.789-09', 'F', b.codigo_banco, '0001', '0', '55555', '1'
  FROM kovra_fin.banco b ORDER BY b.codigo_banco LIMIT 1;

INSERT INTO kovra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES
  (13001, 'DUP', 'DUPLICATA A PAGAR', 0),
  (13002, 'NFS', 'NOTA FISCAL DE SERVICO', 1),
  (13003, 'TIT', 'TITULO DIVERSO', 0),
  (13004, 'PRO', 'PROMISSORIA DA DIRETORIA', 0)
  ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
-- Expenses of this species are stored only when apportioned to the cent.
INSERT INTO kovra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao,
    obrigatorio_rateio_custo_pagar) VALUES (13005, 'RAT', 'DESPESA RATEADA', 0, 1)
  ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO kovra_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (13001, 'FATURISTA'), (13002, 'FATURISTA'), (13003, 'FATURISTA'), (13005, 'FATURISTA'), (13005, 'KOVRA'),
  (13001, 'SUPERVISOR'), (13002, 'SUPERVISOR'), (13003, 'SUPERVISOR'), (13004, 'SUPERVISOR'),
  (13001, 'KOVRA'), (13002, 'KOVRA'), (13003, 'KOVRA'), (13004, 'KOVRA');

INSERT INTO kovra_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao,
    tipo_modificacao, complemento, atualiza_titulo) VALUES
  (13001, 'ABATIMENTO CONCEDIDO', 'N', 'A', 'A', 1, 1),
  (13002, 'PRORROGACAO DE VENCIMENTO', 'D', 'V', 'S', 1, 1),
  (13003, 'CONTATO COM O FORNECEDOR', 'T', 'G', NULL, 1, 0),
  (13004, 'TROCA DO NUMERO DO TITULO', 'C', 'U', 'S', 1, 1),
  (13005, 'TROCA DO NUMERO NO BANCO', 'C', 'R', 'S', 1, 1),
  (13006, 'CONFERIDO PELA TESOURARIA', 'V', 'G', NULL, 0, 0),
  (13007, 'BLOQUEIO JUDICIAL', 'T', 'G', NULL, 1, 0);
INSERT INTO kovra_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (13007, 'SUPERVISOR');
UPDATE kovra_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username IN ('FATURISTA', 'KOVRA');

INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, situacao, especie) VALUES
  (130000, 1, 130501, '1', 130000, trunc(oracle.sysdate()) - 10, trunc(oracle.sysdate()) - 9, 'F', 'NFE'),
  (130001, 1, 130502, '1', 130000, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) - 2, 'A', 'NFE');

-- The titles (created by the clerk, due dates counted from the day the demo loads).
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo,
    numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,
    data_vencimento_original, data_vencimento, valor, data_baixa, valor_pago, situacao_aprovacao, usuario_criacao,
    codigo_usuario, modalidade_pagamento, tipo_desconto, sequencial_nota_entrada, sequencial_tributacao_entrada,
    codigo_favorecido, observacao) VALUES
  (130000, 1, 1, '130000', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) + 20,
   trunc(oracle.sysdate()) + 20, 1000.00, NULL, 0, NULL, 'FATURISTA', 0, '00', 'P', NULL, NULL, NULL, 'Compra de sal mineral'),
  (130001, 1, 1, '130001', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 40, trunc(oracle.sysdate()) - 10,
   trunc(oracle.sysdate()) - 10, 250.00, NULL, 0, NULL, 'FATURISTA', 0, '00', 'P', NULL, NULL, NULL, 'Vencido em aberto'),
  (130002, 1, 1, '130002', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 30, trunc(oracle.sysdate()) - 5,
   trunc(oracle.sysdate()) - 5, 800.00, trunc(oracle.sysdate()) - 5, 800.00, NULL, 'FATURISTA', 0, '00', 'P', NULL, NULL,
   NULL, 'Liquidado em reais'),
  (130003, 1, 1, '130003', '.', 130000, 13001, 36001, 'T', trunc(oracle.sysdate()) - 30, trunc(oracle.sysdate()) - 2,
   trunc(oracle.sysdate()) - 2, 500.00, trunc(oracle.sysdate()) - 2, 500.00, NULL, 'FATURISTA', 0, '00', 'P', NULL, NULL,
   NULL, 'Importacao liquidada em dolares'),
  (130004, 1, 1, '130004', '.', 130000, 13002, 1, 'D', trunc(oracle.sysdate()) - 5, trunc(oracle.sysdate()) + 30,
   trunc(oracle.sysdate()) + 30, 3200.00, NULL, 0, 'A', 'SUPERVISOR', 0, '00', 'P', NULL, NULL, 130003,
   'Aprovado: visto e duas aprovacoes'),
  (130005, 1, 1, '130501', '130501', 130000, 13001, 1, 'M', trunc(oracle.sysdate()) - 9, trunc(oracle.sysdate()) + 15,
   trunc(oracle.sysdate()) + 15, 1450.00, NULL, 0, NULL, 'FATURISTA', 0, '00', 'P', 130000, NULL, NULL, 'Nota fechada'),
  (130006, 1, 1, '130502', '130502', 130000, 13001, 1, 'M', trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 28,
   trunc(oracle.sysdate()) + 28, 620.00, NULL, 0, NULL, 'FATURISTA', 0, '00', 'P', 130001, NULL, NULL, 'Nota em aberto'),
  (130007, 1, 1, '130007', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 10,
   trunc(oracle.sysdate()) + 10, 96.40, NULL, 0, NULL, 'FATURISTA', 0, '00', 'P', 130000, 130007, NULL,
   'ICMS de entrada'),
  (130008, 1, 1, '130008', '.', 130000, 13003, 1, 'P', trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 60,
   trunc(oracle.sysdate()) + 60, 5000.00, NULL, 0, NULL, 'SUPERVISOR', 0, '00', 'P', NULL, NULL, NULL,
   'Previsao da supervisao'),
  (130009, 130000, 130000, '130009', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 5,
   trunc(oracle.sysdate()) + 5, 70.00, NULL, 0, NULL, 'SUPERVISOR', 0, '00', 'P', NULL, NULL, NULL,
   'Filial restrita'),
  (130010, 1, 1, '130010', '.', 130000, 13004, 1, 'D', trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 5,
   trunc(oracle.sysdate()) + 5, 90.00, NULL, 0, NULL, 'FATURISTA', 0, '00', 'P', NULL, NULL, NULL,
   'Especie proibida ao faturista');
INSERT INTO kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento, codigo_indice,
    valor, valor_nacional, usuario) VALUES
  (130000, 130002, trunc(oracle.sysdate()) - 5, 1, 800.00, 800.00, 'FATURISTA'),
  (130001, 130003, trunc(oracle.sysdate()) - 2, 36001, 500.00, 2716.05, 'FATURISTA');
INSERT INTO kovra_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (130000, 130004, 'V', 'SUPERVISOR', oracle.sysdate() - 4),
  (130001, 130004, 'A', 'SUPERVISOR', oracle.sysdate() - 3),
  (130002, 130004, 'A', 'KOVRA', oracle.sysdate() - 2);
INSERT INTO kovra_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, data,
    usuario, complemento, observacao) VALUES
  (130000, 130000, 13003, oracle.sysdate() - 1, 'FATURISTA', 'Ligou pedindo prazo', 'O fornecedor pediu para pagar na sexta.');

-- The salt purchase apportioned in two lines.
INSERT INTO kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor, origem) VALUES
  (130000, 130000, '4.1.1.01', 700.00, 'M'),
  (130001, 130000, '4.1.1.01', 300.00, 'M');
SELECT setval('kovra_fin.sq_custo_titulo_pagar', greatest(130001, (SELECT last_value FROM kovra_fin.sq_custo_titulo_pagar)));

-- Apportionment. Commitment mode (the demo's): the clerk's cost objects ABATE and DESOSSA,
-- what each commitment may carry in company 1 (0 is a line without cost object), freight
-- and cold-room commitments with numeric codes as the incoming notes distribute them.
-- Unified chart (switched on by the configuration): the administrative expenses' account
-- with both objects and the freight account with ABATE alone, which fills and locks it.
UPDATE kovra_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE username IN ('FATURISTA', 'KOVRA');
UPDATE kovra_rh.funcionario SET alterar_distribuicao = 0 WHERE username = 'FATURISTA';
INSERT INTO kovra_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (36001, 1), (36002, 1), (36001, 3), (36002, 3);
INSERT INTO kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  ('130001', 'FRETES SOBRE COMPRAS', 36003, 1, 1),
  ('130002', 'MANUTENCAO DE CAMARAS FRIAS', 36003, 1, 1),
  ('4.1.2.01', 'FRETES SOBRE COMPRAS', 36003, 1, 1)
  ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO kovra_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  ('4.1.1.01', 1, 0), ('4.1.1.01', 1, 36001), ('4.1.1.01', 1, 36002), ('4.1.1.01', 1, 36003),
  ('130001', 1, 36001), ('130002', 1, 36002), ('3.1.1.01', 1, 36001), ('4.1.2.01', 1, 36001);
INSERT INTO kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (130000, 1, '4.1.1.01', 'DESPESAS ADMINISTRATIVAS', 1),
  (130001, 1, '4.1.2.01', 'FRETES SOBRE COMPRAS', 1);
INSERT INTO kovra_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (130000, 36001), (130000, 36002), (130001, 36001);
INSERT INTO kovra_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (130000, 130001, 'PAGAMENTO DE FORNECEDOR'), (130001, 130002, 'RATEIO DE DESPESAS ADMINISTRATIVAS');
INSERT INTO kovra_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)
  ON CONFLICT (nome) DO NOTHING;
INSERT INTO kovra_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (130000, 'ABATE 60% / DESOSSA 40%');
INSERT INTO kovra_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
    percentual) VALUES
  (130000, 130000, '4.1.1.01', 36001, 60), (130001, 130000, '4.1.1.01', 36002, 40);

-- An expense of the species that needs apportionment, spread over both cost objects; the
-- open note's distribution its title is rebuilt from.
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo,
    numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,
    data_vencimento_original, data_vencimento, valor, valor_pago, usuario_criacao, codigo_usuario, modalidade_pagamento,
    tipo_desconto, observacao) VALUES
  (130011, 1, 1, '130011', '.', 130000, 13005, 1, 'D', trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) + 25,
   trunc(oracle.sysdate()) + 25, 1500.00, 0, 'FATURISTA', 0, '00', 'P', 'Manutencao rateada entre abate e desossa');
INSERT INTO kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
    codigo_objeto_custo, valor, origem, observacao, id_historico) VALUES
  (130002, 130011, '4.1.1.01', 36001, 1000.00, 'D', 'Camaras do abate', 130001),
  (130003, 130011, '4.1.1.01', 36002, 500.00, 'D', NULL, 130001);
SELECT setval('kovra_fin.sq_custo_titulo_pagar', greatest(130003, (SELECT last_value FROM kovra_fin.sq_custo_titulo_pagar)));
INSERT INTO kovra_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
    codigo_objeto_custo, valor, origem) VALUES
  (130000, 130001, 130001, 36001, 465.00, 'M'), (130001, 130001, 130002, 36002, 155.00, 'M');

-- Settlement history: the real-paid title's settlement came through the Bradesco account
-- and is reconciled; a freight title paid by an invoice with another one waiting for
-- approval; a title whose settlement was reversed (it is open again).
INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento, sequencial_conta_corrente, data, documento, especie,
    sequencial_agencia, situacao) VALUES
  (130000, 1, trunc(oracle.sysdate()) - 5, '4471', 'CHQ', 1, 'C'),
  (130001, 1, trunc(oracle.sysdate()) - 12, '4402', 'TED', 1, NULL),
  (130002, 1, trunc(oracle.sysdate()) - 8, '4402', 'EST', 1, NULL);
UPDATE kovra_fin.pagamento_titulo SET sequencial_movimento = 130000, codigo_tipo_baixa = 36001, valor_bruto = 800.00,
       observacao = 'Pago em cheque'
 WHERE sequencial_pagamento = 130000;
UPDATE kovra_fin.pagamento_titulo SET codigo_tipo_baixa = 36001, valor_bruto = 500.00, valor_cotacao = 5.4321
 WHERE sequencial_pagamento = 130001;
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo,
    numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,
    data_vencimento_original, data_vencimento, valor, valor_pago, usuario_criacao, codigo_usuario, modalidade_pagamento,
    tipo_desconto, observacao) VALUES
  (130012, 1, 1, '130012', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 20, trunc(oracle.sysdate()) + 2,
   trunc(oracle.sysdate()) + 2, 400.00, 250.00, 'FATURISTA', 0, '00', 'P', 'Frete pago por fatura'),
  (130013, 1, 1, '130013', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 25, trunc(oracle.sysdate()) + 3,
   trunc(oracle.sysdate()) + 3, 300.00, 0, 'FATURISTA', 0, '00', 'P', 'Baixa estornada');
INSERT INTO kovra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, sequencial_especie_titulo,
    numero_titulo, data, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, desconto1, origem_lancamento, usuario,
    data_criacao) VALUES
  (130000, 130012, 13001, 'FAT-9001', trunc(oracle.sysdate()) - 4, 36001, 250.00, 250.00, 0, 0, 'LTR', 'FATURISTA',
   oracle.sysdate() - 4);
INSERT INTO kovra_ger.pagamento_fatura_wf (id_pagamento_fatura, sequencial_titulo_pagar, sequencial_especie_titulo,
    numero_titulo, data, codigo_tipo_baixa, valor_bruto, valor_liquido, usuario, data_criacao, situacao) VALUES
  (130001, 130012, 13001, 'FAT-9002', trunc(oracle.sysdate()) - 1, 36001, 150.00, 150.00, 'FATURISTA', oracle.sysdate() - 1, 'P');
INSERT INTO kovra_fin.estorno_pagamento (id_estorno_pagamento, data, id_movimento_estornado, id_movimento_gerado,
    usuario_criacao, data_criacao) VALUES
  (130000, trunc(oracle.sysdate()) - 8, 130001, 130002, 'SUPERVISOR', oracle.sysdate() - 8);
INSERT INTO kovra_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar,
    codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_liquido, acrescimo1, desconto1) VALUES
  (130000, 130000, 130013, 36001, 1, 310.00, 300.00, 0, 10.00);

-- Attachments of the salt purchase: its slip, a photograph of the load, the corrected
-- invoice (a name with blanks and dots) and a script someone attached by mistake.
INSERT INTO kovra_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES
  (130000, 130000, 'Boleto do sal mineral', 'boleto-sal.pdf',
   convert_to(E'%PDF-1.4\n1 0 obj<< /Type /Catalog >>endobj\ntrailer<< /Root 1 0 R >>\n%%EOF\n', 'UTF8')),
  (130001, 130000, 'Foto da carga recebida', 'foto-carga.png',
   decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64')),
  (130002, 130000, 'Nota fiscal corrigida', 'nota fiscal.rev.pdf',
   convert_to(E'%PDF-1.4\n1 0 obj<< /Type /Catalog >>endobj\ntrailer<< /Root 1 0 R >>\n%%EOF\n', 'UTF8')),
  (130003, 130000, 'Anexado por engano', 'atualiza.sh', convert_to(E'#!/bin/sh\necho pago\n', 'UTF8'));
SELECT setval('kovra_fin.sq_titulo_pagar_anexos', greatest(130003, (SELECT last_value FROM kovra_fin.sq_titulo_pagar_anexos)));

-- Company 1's titles go through two approvals; the title paid in reais had an earlier
-- settlement cancelled, and the overdue one an electronic payment cancelled by the bank.
UPDATE kovra_fin.parametros SET qtde_aprovacao_financeira = 2 WHERE codigo_empresa = 1;
INSERT INTO kovra_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo, id_documento, data, valor,
    usuario, data_criacao) VALUES
  (130000, 'P', 130002, trunc(oracle.sysdate()) - 7, 800.00, 'FATURISTA', oracle.sysdate() - 6);
INSERT INTO kovra_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento) VALUES
  (130000, 5501, trunc(oracle.sysdate()) - 9);
INSERT INTO kovra_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar,
    sequencial_pagamento, retorno, data_baixa, usuario_cancelamento, data_cancelamento) VALUES
  (130000, 130001, 130000, 'R', DATE '1899-12-30', 'FATURISTA', oracle.sysdate() - 8);

-- The notes' page. The notes' totals and category; a scan attached to the open note. An
-- advance of 2,000.00 compensated by two closed notes (800.00 and 400.00) and by the
-- settlement of title 130015 (300.00), which it paid; a conversion of 130016 into 130017.
UPDATE kovra_mat.nota_entrada SET valor_total = 1450.00, sequencial_categoria_entrada = 100001
 WHERE sequencial_nota_entrada = 130000;
UPDATE kovra_mat.nota_entrada SET valor_total = 620.00, sequencial_categoria_entrada = 100001
 WHERE sequencial_nota_entrada = 130001;
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, situacao, especie, valor_total, sequencial_categoria_entrada) VALUES
  (130002, 1, 130503, '1', 130000, trunc(oracle.sysdate()) - 15, trunc(oracle.sysdate()) - 14, 'F', 'NFE', 800.00, 100001),
  (130003, 1, 130504, '1', 130000, trunc(oracle.sysdate()) - 12, trunc(oracle.sysdate()) - 12, 'F', 'NFE', 400.00, 100001);
INSERT INTO kovra_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, tipo, descricao,
    nome_arquivo, arquivo, data_inclusao) VALUES
  (130000, 130001, 'N', 'Nota digitalizada', 'nf 130502.pdf', convert_to('%PDF-1.4 nota 130502', 'UTF8'),
   trunc(oracle.sysdate()) - 2);
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo,
    numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,
    data_vencimento_original, data_vencimento, valor, data_baixa, valor_pago, usuario_criacao, codigo_usuario,
    modalidade_pagamento, tipo_desconto, observacao) VALUES
  (130014, 1, 1, '130014', '.', 130000, 13001, 1, 'A', trunc(oracle.sysdate()) - 20, trunc(oracle.sysdate()) + 10,
   trunc(oracle.sysdate()) + 10, 2000.00, NULL, 0, 'FATURISTA', 0, '00', 'P', 'Adiantamento compensado'),
  (130015, 1, 1, '130015', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 18, trunc(oracle.sysdate()) - 6,
   trunc(oracle.sysdate()) - 6, 300.00, trunc(oracle.sysdate()) - 6, 300.00, 'FATURISTA', 0, '00', 'P',
   'Pago com o adiantamento'),
  (130016, 1, 1, '130016', '.', 130000, 13001, 1, 'D', trunc(oracle.sysdate()) - 16, trunc(oracle.sysdate()) - 8,
   trunc(oracle.sysdate()) - 8, 500.00, trunc(oracle.sysdate()) - 8, 500.00, 'FATURISTA', 0, '00', 'P', 'Convertido'),
  (130017, 1, 1, '130017', '.', 130000, 13001, 1, 'O', trunc(oracle.sysdate()) - 8, trunc(oracle.sysdate()) + 40,
   trunc(oracle.sysdate()) + 40, 500.00, NULL, 0, 'FATURISTA', 0, '00', 'P', 'Resultado da conversao');
INSERT INTO kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
    codigo_objeto_custo, valor, origem) VALUES (130004, 130014, '4.1.1.01', 36001, 2000.00, 'D');
SELECT setval('kovra_fin.sq_custo_titulo_pagar', greatest(130004, (SELECT last_value FROM kovra_fin.sq_custo_titulo_pagar)));
INSERT INTO kovra_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES
  (130002, 130014, 800.00), (130003, 130014, 400.00);
INSERT INTO kovra_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
    sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago) VALUES (130000, 130015, 130014, 130000, 300.00);
INSERT INTO kovra_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor) VALUES
  (130000, 1, trunc(oracle.sysdate()) - 8, 500.00);
INSERT INTO kovra_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
    sequencial_titulo_destino, valor) VALUES (130000, 130000, 130016, 130017, 500.00);
