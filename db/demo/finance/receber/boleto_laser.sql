-- Laser slips of the demo: the banks whose slips the installation prints, each with an
-- account, a wallet and a collection species; load list 2201 of two notes with open
-- titles at Bradesco and Itaú; an account near its range end with the warning on, one
-- used up and one printed through CobreBemX.

INSERT INTO kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (22001, 22001, 'RIO VERDE', 'GO', 5218805),
  (22002, 22002, 'SAO PAULO', 'SP', 3550308),
  (22003, 22003, 'GOIANIA', 'GO', 5208707);
INSERT INTO kovra_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES
  ('75900-000', 'AVENIDA PRESIDENTE VARGAS', 22001, 'CENTRO'),
  ('01310-100', 'AVENIDA PAULISTA', 22002, 'BELA VISTA'),
  ('74000-010', 'AVENIDA GOIAS', 22003, 'SETOR CENTRAL');

UPDATE kovra_fis.empresa SET endereco = 'RODOVIA BR 060', numero = 'KM 388', bairro = 'ZONA RURAL',
    email_financeiro = 'financeiro@valedorioverde.example' WHERE codigo_empresa IN (1, 2);
UPDATE kovra.config_kovra SET calculo_mora = 'METODO_A', calculo_multa = 'METODO_B';
UPDATE kovra_fin.parametros SET imprime_comprovante_entrega = 0, caminho_imagens_cobrebemx = 'C:\CobreBemX\Imagens'
  WHERE codigo_empresa = 1;

INSERT INTO kovra_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) VALUES
  (104, 'CAIXA ECONOMICA FEDERAL', 'C', NULL),
  (341, 'BANCO ITAU S.A.', 'B', 22000),
  (399, 'HSBC BANK BRASIL S.A.', 'C', NULL),
  (453, 'BANCO RURAL S.A.', 'C', NULL),
  (741, 'BANCO RIBEIRAO PRETO S.A.', 'C', NULL);
UPDATE kovra_fin.banco SET local_pagamento = 'PAGAVEL PREFERENCIALMENTE NAS AGENCIAS DO BRADESCO',
    codigo_empresa_banco = '1234567', digito_empresa_banco = '8',
    observacao_boleto = 'NF <numero nota> - PEDIDO <numero pedido> - CLIENTE <codigo cliente>/<codigo agente> <valor abatimento>'
  WHERE codigo_banco = 237;
UPDATE kovra_fin.banco SET observacao_boleto = 'APOS O VENCIMENTO MULTA DE R$ <valor_multa>' WHERE codigo_banco = 341;

INSERT INTO kovra_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (22001, 341, '0912', NULL, 'ITAU RIO VERDE'),
  (22002, 104, '1546', '0', 'CAIXA RIO VERDE'),
  (22003, 399, '0256', '1', 'HSBC GOIANIA'),
  (22004, 453, '0031', '2', 'RURAL GOIANIA'),
  (22005, 741, '0003', '9', 'BRP CENTRO');
INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome,
    sequencial_agencia, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg,
    codigo_empresa, codigo_cedente, digito_cedente, identificacao_empresa_cobranca, aceite_cobranca,
    imprime_digito_verificador, utiliza_cobrebemx) VALUES
  (22001, 341, '12345', '6', 'ITAU COBRANCA', 22001, NULL, 1, 99999999, 1, 100, 1, '12345', '6', NULL, 'N', 1, 0),
  (22002, 104, '00012345', '6', 'CAIXA COBREBEMX', 22002, 9122, 1, 99999, 0, NULL, 1, '123456', '0', NULL, 'N', 1, 1),
  (22003, 399, '123456', '7', 'HSBC CNR', 22003, 0, 1, 9999999, 0, NULL, 1, '1234567', NULL, NULL, 'N', 1, 0),
  (22004, 453, '98765', '4', 'RURAL COBRANCA', 22004, 0, 1, 99999, 0, NULL, 1, '12345', '1', '00000112345678', 'N', 1, 0),
  (22005, 741, '54321', '0', 'BRP COBRANCA', 22005, 0, 1, 99999, 0, NULL, 1, '54321', '0', NULL, 'N', 1, 0);
UPDATE kovra_fin.conta_corrente SET codigo_empresa = 1, codigo_cedente = '0012345', digito_cedente = '6', aceite_cobranca = 'N',
    imprime_digito_verificador = 1 WHERE sequencial_conta_corrente IN (1, 2);
UPDATE kovra_fin.conta_corrente SET codigo_empresa_banco = '1234567' WHERE sequencial_conta_corrente = 2;
UPDATE kovra_fin.banco b SET sequencial_conta_corrente = c.sequencial_conta_corrente
  FROM kovra_fin.conta_corrente c WHERE c.codigo_banco = b.codigo_banco AND c.sequencial_conta_corrente > 22000;

INSERT INTO kovra_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, tipo_cobranca) VALUES
  ('09', 'BRADESCO SIMPLES', NULL, 'DM', 0),
  ('18', 'BB SIMPLES', NULL, 'DM', 0),
  ('109', 'ITAU DIRETA', NULL, 'DM', 0),
  ('RG', 'CAIXA REGISTRADA', NULL, 'DM', 0),
  ('CNR', 'HSBC NAO REGISTRADA', NULL, 'DM', 0);
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente, codigo_carteira,
    multa, percentual_mora_diaria, tipo_identificador_boleto, cobranca_registrada) VALUES
  (22001, 'BOLETO BRADESCO', 'CO', 1, '09', 2, 0.033, 4, 1),
  (22002, 'BOLETO ITAU', 'CO', 22001, '109', 2, 0.033, 4, 1),
  (22003, 'BOLETO BB', 'CO', 2, '18', 2, 0.033, 4, 1);
INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
  SELECT 22000 + row_number() OVER (), c.sequencial_conta_corrente, e.id_especie_cobranca, 1
    FROM kovra_fin.conta_corrente c, kovra_fin.especie_cobranca e
   WHERE (c.sequencial_conta_corrente IN (1, 2) OR c.sequencial_conta_corrente > 22000) AND e.id_especie_cobranca > 22000;
INSERT INTO kovra_fin.instrucao_cobranca (id_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento) VALUES
  (22001, 'CONCEDER ABATIMENTO', 'A', 'N'),
  (22002, 'NAO RECEBER APOS O VENCIMENTO', NULL, NULL);

UPDATE kovra_fin.cliente SET endereco = 'RUA DAS PALMEIRAS', numero = '150', bairro = 'CENTRO', cep = '75900-000',
    nome_fantazia = 'BOA COMPRA'
  WHERE codigo_cliente = 1001;
UPDATE kovra_fin.cliente SET endereco = 'AVENIDA GOIAS', numero = '2000', bairro = 'SETOR CENTRAL', cep = '74000-010',
    endereco_cobranca = 'AVENIDA PAULISTA', numero_cobranca = '1000', bairro_cobranca = 'BELA VISTA',
    cep_cobranca = '01310-100', cidade_cobranca = 'SAO PAULO', nome_fantazia = 'ATACADAO'
  WHERE codigo_cliente = 1002;

-- load list 2201: two notes of today, their titles at Bradesco and at Itaú
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_emissao, situacao, exportacao,
    transbordo_carga, placa_veiculo, uf_placa, codigo_veiculo, sequencial_transportadora, codigo_modalidade_frete,
    horario_saida, numero_lacre, possui_romaneio_transbordo) VALUES
  (2201, 1, current_date, current_date, 'A', 0, 0, 'RVD2B01', 'GO', 2, 1, 0, '06:30', 'L-2201', 0);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, situacao, id_especie_cobranca, codigo_representante) VALUES
  (22001, 1, 1001, 1, current_date, 2201, 22001, 'F', 22001, 7),
  (22002, 1, 1002, 1, current_date, 2201, 22002, 'F', 22002, 7);
-- (no species: the notes' numbers stay out of the company's note numbering)
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,
    data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total) VALUES
  (22001, 1, 22001, '1', current_date, current_date, 1001, 'G', 'A', 2201, 22001, 4850.00),
  (22002, 1, 22002, '1', current_date, current_date, 1002, 'G', 'A', 2201, 22002, 300.00);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca, sequencial_nota_saida, sequencial_pedido,
    situacao, desconto, mora_diaria, multa, codigo_empresa_local, codigo_representante) VALUES
  (22001, 1, '22001-1', 1, 1001, current_date, current_date + 28, 2425.00, 237, 22001, 22001, 22001, 'G', 0, 0.80, 2, 1, 7),
  (22002, 1, '22001-2', 2, 1001, current_date, current_date + 56, 2425.00, 237, 22001, 22001, 22001, 'G', 0, 0.80, 2, 1, 7),
  (22003, 1, '22002-1', 1, 1002, current_date, current_date + 28, 300.00, 341, 22002, 22002, 22002, 'G', 1, 0.10, 2, 1, 7);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (22001, 22001), (22002, 22001), (22003, 22002);
INSERT INTO kovra_fin.instrucao_titulo (sequencial_titulo_receber, id_instrucao_cobranca, complemento) VALUES
  (22001, 22001, '25,50');
