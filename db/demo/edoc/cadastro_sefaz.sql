-- Customers checked at the tax authority's registry: load list 2202 of company 1 holds
-- one order each of a customer the registry reports enabled, one not enabled, one with
-- several registrations, a private person, a customer blocked in its history and one
-- the registry does not know. Two cached replies, of 23 and of 25 hours ago. The
-- postal-code service of the sandbox. (The orders' category checks no customer: a category
-- that does would change the category list that other screens' tests read.)

INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, uf, cgc, inscricao_estadual, tipo_pessoa,
    id_situacao_cliente, nome_fantazia) VALUES
  (22001, 'CASA DE CARNES HABILITADA LTDA', 'GO', '11.444.777/0001-61', '10.111.222-3', 'J', 1, 'HABILITADA'),
  (22002, 'MERCADO INATIVO LTDA', 'GO', '22.333.444/0001-81', '10.222.333-4', 'J', 1, 'INATIVO'),
  (22003, 'ATACADO FILIAIS LTDA', 'GO', '33.222.111/0001-00', '10.333.444-2', 'J', 1, 'FILIAIS'),
  (22004, 'JOAO DA SILVA', 'GO', '123.456.789-09', NULL, 'F', 1, 'JOAO'),
  (22005, 'ACOUGUE BLOQUEADO LTDA', 'GO', '44.555.666/0001-10', '10.555.666-7', 'J', 1, 'BLOQUEADO'),
  (22006, 'EMPORIO SEM CADASTRO LTDA', 'GO', '55.666.777/0001-90', '10.666.777-8', 'J', 1, 'SEM CADASTRO');
INSERT INTO kovra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo, usuario, tipo_motivo)
  VALUES (22001, 22005, current_date - 3, 'B', 'NEGATIVADO - INATIVO NA SEFAZ', 'FATURISTA', 7);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_emissao, situacao, exportacao,
    transbordo_carga, placa_veiculo, uf_placa, codigo_veiculo, sequencial_transportadora, codigo_modalidade_frete,
    horario_saida, numero_lacre, possui_romaneio_transbordo) VALUES
  (2202, 1, current_date, current_date, 'A', 0, 0, 'RVD2B02', 'GO', 2, 1, 0, '06:30', 'L-2202', 0);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, numero_pedido, situacao, codigo_representante, expedido,
    codigo_condicao_pagamento, ordem_carregamento, cobrar_frete_venda)
  SELECT 22010 + n, 1, 22000 + n, 1, current_date, 2202, 22010 + n, 'F', 7, 1, 2, n, 0 FROM generate_series(1, 6) n;

-- replies kept from yesterday: one still fresh, one too old to be used
INSERT INTO kovra.cache_cadastro (cnpj, uf, xml, data) VALUES
  ('11.444.777/0001-61', 'GO', '<retConsCad versao="2.00"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo><infCad><IE>101112223</IE><CNPJ>11444777000161</CNPJ><UF>GO</UF><cSit>1</cSit><xNome>CASA DE CARNES HABILITADA LTDA</xNome></infCad></infCons></retConsCad>',
   (localtimestamp(0) - interval '23 hours')::oracle.date),
  ('22.333.444/0001-81', 'GO', '<retConsCad versao="2.00"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo><infCad><IE>102223334</IE><CNPJ>22333444000181</CNPJ><UF>GO</UF><cSit>1</cSit><xNome>MERCADO INATIVO LTDA</xNome></infCad></infCons></retConsCad>',
   (localtimestamp(0) - interval '25 hours')::oracle.date);

UPDATE kovra.config_kovra SET endereco_servico_cep = 'http://127.0.0.1:18083/cep/api',
    hash_servico_cep = '0123456789abcdef0123456789abcdef', envia_info_servico_cep = 1;
