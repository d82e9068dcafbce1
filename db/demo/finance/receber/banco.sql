-- The bank register: Bradesco (237, a homologated slip account) with its electronic-payment
-- settings, cheque positions, two barcode types (the default one split into the payment
-- record's fields), statement histories and a financial product; Sicoob (756) with no
-- homologated account, so a clerk may still correct its code and name.
UPDATE kovra_fin.banco SET home_page = 'https://banco.bradesco', remessa_pagamento_eletronico = 'multipag',
    retorno_pagamento_eletronico = 'multipag', leiaute_pagfor = 'CNAB 240', codigo_ispb = '60746948',
    versao_leiaute_arquivo_pagfor = '089', densidade_gravacao_pagfor = '01600', numero_inicial_remessa_pagfor = 1,
    quantidade_linhas = 24, largura = 80, impressao_oitavos = 0, digito_impressora_cheque = 0, quantidade_cheques = 1,
    linha_valor = 2, coluna_valor = 60, linha_extenso1 = 5, coluna_extenso1 = 12, linha_extenso2 = 7, coluna_extenso2 = 2,
    linha_nominal = 9, coluna_nominal = 6, linha_data = 11, coluna_data = 34, linha_ano = 11, coluna_ano = 70,
    ano_quantidade_casas = 4, linha_vencimento = 13, coluna_vencimento = 6, descricao_vencimento = 'BOM PARA ',
    coluna_valor_cheque2 = 0, coluna_extenso1_cheque2 = 0, coluna_extenso2_cheque2 = 0, coluna_nominal_cheque2 = 0,
    coluna_data_cheque2 = 0, coluna_ano_cheque2 = 0, coluna_valor_cheque3 = 0, coluna_extenso1_cheque3 = 0,
    coluna_extenso2_cheque3 = 0, coluna_nominal_cheque3 = 0, coluna_data_cheque3 = 0, coluna_ano_cheque3 = 0,
    numero_documento_boleto = 'T', banco_correspondente = 0
  WHERE codigo_banco = 237;
UPDATE kovra_fin.banco SET home_page = 'https://www.sicoob.com.br', leiaute_pagfor = 'CNAB 400', codigo_ispb = '02038232',
    numero_inicial_remessa_pagfor = 1, tipo_numeracao_boleto = 'C', numero_documento_boleto = 'N',
    ano_quantidade_casas = 4, descricao_vencimento = 'BOM PARA '
  WHERE codigo_banco = 756;

INSERT INTO kovra_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (36300, 237, 'BOLETO BRADESCO COBRANCA', 1),
  (36301, 237, 'BOLETO BRADESCO CONVENIO', 0);
INSERT INTO kovra_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo, descricao,
    posicao, tamanho, tipo) VALUES
  (36300, 36300, NULL, 1, 'CODIGO_BANCO', 'Banco', 1, 3, 0),
  (36301, 36300, NULL, 2, 'CODIGO_MOEDA', 'Moeda', 4, 1, 0),
  (36302, 36300, NULL, 3, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4, 0),
  (36303, 36300, NULL, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),
  (36304, 36300, NULL, 5, 'AGENCIA', 'Agência', 20, 4, 0),
  (36305, 36300, NULL, 6, 'CARTEIRA', 'Carteira', 24, 2, 0),
  (36306, 36300, NULL, 7, 'NOSSO_NUMERO', 'Nosso número', 26, 11, 0),
  (36307, 36300, NULL, 8, 'CONTA', 'Conta', 37, 7, 0),
  (36308, 36300, NULL, 1, 'CODIGO_BANCO', 'Banco', 1, 3, 1),
  (36309, 36300, NULL, 2, 'VALOR_DOCUMENTO', 'Valor', 38, 10, 1),
  (36310, 36301, NULL, 1, 'CODIGO_BANCO', 'Banco', 1, 3, 0);

INSERT INTO kovra_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  (36300, 'CREDITO EM CONTA', 'C'),
  (36301, 'DEBITO EM CONTA', 'D');
INSERT INTO kovra_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (36300, 'DEPOSITO EM CONTA', 36300),
  (36301, 'LIQUIDACAO DE COBRANCA', 36300),
  (36302, 'TARIFA BANCARIA', 36301),
  (36303, 'PAGAMENTO A FORNECEDOR', 36301);
INSERT INTO kovra_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente,
    codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario) VALUES
  (36300, 237, 'DEP DINHEIRO', 36300, NULL, 1, 0),
  (36301, 237, 'LIQ COBRANCA', 36301, NULL, 1, 1),
  (36302, 237, 'TARIFA', NULL, 36302, 1, 1);

INSERT INTO kovra_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (36300, 'DESCONTO DE DUPLICATAS'),
  (36301, 'CONTA GARANTIDA'),
  (36302, 'VENDOR');
INSERT INTO kovra_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES
  (36300, 36300, 237);

-- The titles' borderos name the financial product they were negotiated under; title 36022
-- went to a bordero of an associated company (company 2), which is neither a bank's nor a
-- factoring company's negotiation.
UPDATE kovra_fin.bordero SET id_produto_financeiro = 36300 WHERE sequencial_bordero = 36001;
INSERT INTO kovra_fin.bordero (sequencial_bordero, data, codigo_banco, sequencial_conta_corrente, codigo_empresa_coligada,
                               taxa, custo_registro, valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas,
                               valor_liquido) VALUES
  (36002, current_date - 3, 237, 1, 2, 0, 0, 410.00, 0, 0, 0, 0, 410.00);
UPDATE kovra_fin.titulo_receber SET sequencial_bordero = 36002 WHERE sequencial_titulo_receber = 36022;
