-- The cargo manifest of load list 1001, closed for emission: two unloading towns, a
-- seal, a driver, a toll voucher, insurance endorsed by the carrier and freight paid in
-- two instalments.
INSERT INTO kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (25101, 25101, 'RIO VERDE', 'GO', 5218805),
  (25102, 25102, 'SAO PAULO', 'SP', 3550308),
  (25103, 25103, 'UBERLANDIA', 'MG', 3170206)
ON CONFLICT DO NOTHING;

INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, situacao, situacao_fechamento,
    forma_emissao, data_emissao, valor_total, peso_total, chave_acesso, tipo_emitente, tipo_transportador, uf_inicio, uf_fim,
    tipo_carga, produto_predominante, cep_carregamento, cep_descarregamento, rntrc, informacao_complementar,
    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, veiculo1_capacidade_m3, veiculo1_tipo_rodado,
    veiculo1_tipo_carroceria, veiculo1_uf,
    veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidade_kg, veiculo2_capacidade_m3, veiculo2_tipo_carroceria,
    veiculo2_uf, veiculo2_outro_proprietario, veiculo2_proprietario_tipo, veiculo2_proprietario_documento,
    veiculo2_proprietario_rntrc, veiculo2_proprietario_nome, veiculo2_proprietario_ie, veiculo2_proprietario_uf)
VALUES (25101, 1, 1001, 25101, 1, 'D', 'F', 1, oracle.sysdate(), 4850.75, 1200, '52261211222333000181580010000251011000251018', 2,
    NULL, 'GO', 'SP', 5, 'CARNE BOVINA RESFRIADA', '75900-000', '01001-000', '12345678', 'CARGA REFRIGERADA',
    25101, 'KVR1A01', 9000, 18000, 60, '03', '02', 'GO',
    25102, 'KVR2B02', 7000, 25000, 80, '02', 'GO', 1, 'J', '33.444.555/0001-81', '87654321', 'REBOQUES CENTRO OESTE LTDA',
    '101234567', 'GO');

INSERT INTO kovra_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, id_cidade) VALUES (25101, 25101, 25101);
INSERT INTO kovra_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (25101, 25101, 'MG');
INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) VALUES
  (25101, 25101, 3, 25102, '35261245321987000184550010000251011000251014'),
  (25102, 25101, 3, 25103, '31261245321987000184550010000251021000251020');
INSERT INTO kovra_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre) VALUES (25101, 25101, 'LC-25101');
INSERT INTO kovra_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (25101, 25101, 'JOSE DA SILVA', '12345678909');
INSERT INTO kovra_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra, valor,
    tipo, combinacao_veicular) VALUES (25101, 25101, '11222333000181', '11222333000181', '900025101', 86.40, '01', 7);
INSERT INTO kovra_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj, nome) VALUES
  (25101, 25101, '45321987000184', 'SUPERMERCADO BOA COMPRA LTDA');
INSERT INTO kovra_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
    cnpj_seguradora, numero_apolice) VALUES (25101, 25101, 4, '11222333000181', 'SEGURADORA DEMO', '99888777000100', 'AP-25101');
INSERT INTO kovra_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES
  (25101, 25101, 'AV25101'), (25102, 25101, ' ');
INSERT INTO kovra_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade, valor_contrato, tipo_pagamento,
    codigo_banco, agencia, agencia_digito, chave_pix) VALUES (25101, 25101, NULL, 3200, 1, '1', '1234', '5', 'pix@demo.example');
INSERT INTO kovra_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, tipo_componente,
    valor, descricao) VALUES (25101, 25101, 2, 3200, 'FRETE PESO');
INSERT INTO kovra_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor) VALUES
  (25102, 25101, trunc(oracle.sysdate()) + 30, 1600), (25101, 25101, trunc(oracle.sysdate()) + 15, 1600);
