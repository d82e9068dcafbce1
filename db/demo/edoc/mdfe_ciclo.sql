-- The cargo manifest 30300 of load list 30300, sent through the document-manager server:
-- an NF-e unloaded in Uberlândia, a CT-e and an NF-e in São Paulo, a CIOT, a toll voucher
-- (so no contracting party goes in its text), insurance with one endorsement and freight
-- paid in two instalments.
INSERT INTO kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (25101, 25101, 'RIO VERDE', 'GO', 5218805),
  (25102, 25102, 'SAO PAULO', 'SP', 3550308),
  (25103, 25103, 'UBERLANDIA', 'MG', 3170206)
ON CONFLICT DO NOTHING;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao) VALUES (30300, 1, oracle.sysdate());

INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, situacao, situacao_fechamento,
    forma_emissao, data_emissao, valor_total, peso_total, tipo_emitente, tipo_transportador, uf_inicio, uf_fim,
    tipo_carga, produto_predominante, cep_carregamento, cep_descarregamento, rntrc, informacao_complementar,
    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, veiculo1_capacidade_m3, veiculo1_tipo_rodado,
    veiculo1_tipo_carroceria, veiculo1_uf,
    veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidade_kg, veiculo2_capacidade_m3, veiculo2_tipo_carroceria,
    veiculo2_uf)
VALUES (30300, 1, 30300, 30300, 1, 'D', 'F', 1, oracle.sysdate(), 9730.50, 2480.5, 2, NULL, 'GO', 'SP', 5,
    'CARNE BOVINA RESFRIADA', '75900-000', '01001-000', '12345678', 'CARGA REFRIGERADA A 0 GRAUS',
    30300, 'KVR3C03', 9500, 19000, 62, '03', '02', 'GO',
    30301, 'KVR3D04', 7200, 26000, 82, '02', 'GO');
UPDATE kovra_fis.mdfe SET codigo_numerico = '47102583' WHERE id_mdfe = 30300;
UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 30300;

INSERT INTO kovra_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, id_cidade) VALUES (30300, 30300, 25101);
INSERT INTO kovra_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (30300, 30300, 'MG');
INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) VALUES
  (30300, 30300, 3, 25102, kovra.chave_com_digito('3526124532198700018455001000030300100003030')),
  (30301, 30300, 1, 25102, kovra.chave_com_digito('5226121122233300018157001000030301100003030')),
  (30302, 30300, 3, 25103, kovra.chave_com_digito('3126124532198700018455001000030302100003030'));
INSERT INTO kovra_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre) VALUES (30300, 30300, 'LC-30300');
INSERT INTO kovra_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (30300, 30300, 'JOAO PEREIRA', '52998224725');
INSERT INTO kovra_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj) VALUES (30300, 30300, '303000000001', '11222333000181');
INSERT INTO kovra_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra, valor,
    tipo, combinacao_veicular) VALUES (30300, 30300, '11222333000181', '11222333000181', '900030300', 112.80, '01', 7);
INSERT INTO kovra_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj, nome) VALUES
  (30300, 30300, '45321987000184', 'SUPERMERCADO BOA COMPRA LTDA');
INSERT INTO kovra_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
    cnpj_seguradora, numero_apolice) VALUES (30300, 30300, 4, '11222333000181', 'SEGURADORA DEMO', '99888777000100', 'AP-30300');
INSERT INTO kovra_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES
  (30300, 30300, 'AV30300');
INSERT INTO kovra_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade, valor_contrato, tipo_pagamento,
    codigo_banco, agencia, agencia_digito) VALUES (30300, 30300, 2, 4100, 1, '1', '1234', '5');
INSERT INTO kovra_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, tipo_componente,
    valor, descricao) VALUES (30300, 30300, 4, 4100, 'FRETE PESO');
INSERT INTO kovra_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor) VALUES
  (30300, 30300, trunc(oracle.sysdate()) + 15, 2050), (30301, 30300, trunc(oracle.sysdate()) + 30, 2050);
