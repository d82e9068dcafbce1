-- Company 1 speaks to the document-manager stand-in of the sandbox.
UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '18082', edoc_grupo = 'FRIGOVALE',
       edoc_usuario = 'demo', edoc_senha = 'demo', edoc_delimitador = '|'
 WHERE codigo_empresa = 1 AND edoc_host IS NULL;
UPDATE kovra_fis.empresa SET inscricao_municipal = '102030' WHERE codigo_empresa = 1 AND inscricao_municipal IS NULL;
-- A service note of company 1 in typing: two services, one receivable title.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, situacao,
    data_emissao, valor_total, id_nota_fiscal, observacoes_corpo, codigo_atividade_servico, usuario_criacao, data_criacao)
VALUES (26101, 1, 26101, '1', 'NFSE', 'D', trunc(oracle.sysdate()), 1500.00, 26101,
        'Servico prestado conforme contrato 12/2026', '1401', 'DEMO', trunc(oracle.sysdate()));
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, sequencial_nota_saida, especie, id_entidade_dest, destinatario,
    data_emissao, data_saida_entrada, valor_total, usuario_criacao, data_criacao)
VALUES (26101, 1, '99', 1, 26101, 'D', 1, 1, 'A', 26101, 26101, 'NFSE', 1, 'SUPERMERCADO BOA COMPRA LTDA',
        trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1500.00, 'DEMO', trunc(oracle.sysdate()));
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade,
    descricao, valor_unitario, valor_total, iss, base_calculo_pis, aliquota_percentual_pis, base_calculo_cofins,
    aliquota_percentual_cofins, aliquota_csll, irrf, inss, codigo_natureza_operacao) VALUES
  (26101, 26101, 1, 'Manutencao da camara fria', 1000.00, 1000.00, 2, 1000.00, 0.65, 1000.00, 3, 1, 1.5, 0, 5933),
  (26102, 26101, 2, 'Calibracao de balanca', 250.00, 500.00, 2, 500.00, 0.65, 500.00, 3, 1, 1.5, 0, 5933);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,
    codigo_cliente, data_emissao, data_vencimento, valor, sequencial_nota_saida)
VALUES (26101, 1, 26101, 1, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 1500.00, 26101);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (26101, 26101);
-- Company 1's online terminal and one kept offline.
INSERT INTO kovra_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao)
VALUES (26201, 1, 'Caixa 1 - Loja da fabrica', 1, 'ONLINE', '1'), (26202, 1, 'Caixa 2 - Loja da fabrica', 1, 'OFFLINE', '1');
