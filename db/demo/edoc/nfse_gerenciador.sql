-- Service notes for the document manager's NFS-e tab: one of company 1 (RIO VERDE) and three
-- of company 33, whose municipality writes the "VARZELO" layout (one, three and no titles).
UPDATE kovra_fis.empresa SET cidade = 'VARZELO', codigo_municipio = '3599901', inscricao_municipal = '778899',
       email_financeiro = 'financeiro@pantanal.example'
 WHERE codigo_empresa = 33 AND cidade IS NULL;
INSERT INTO kovra_nfe.parametros (codigo_empresa, identificacao_ambiente_nfe, versao_xml, edoc_host, edoc_porta,
    edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador)
VALUES (33, 2, '4.00', 'http://127.0.0.1', '18082', 'FRIGOVALE', 'demo', 'demo', '|') ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (33, 1) ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, situacao,
    data_emissao, valor_total, id_nota_fiscal, observacoes_corpo, codigo_atividade_servico, usuario_criacao, data_criacao)
VALUES (31101, 1, 31101, '1', 'NFSE', 'D', trunc(oracle.sysdate()), 1200.00, 31101,
        'Consultoria sanitaria mensal', '1701', 'DEMO', trunc(oracle.sysdate())),
       (31111, 33, 31111, '1', 'NFSE', 'D', trunc(oracle.sysdate()), 900.00, 31111,
        'Frete interno e armazenagem', '1101', 'DEMO', trunc(oracle.sysdate())),
       (31112, 33, 31112, '1', 'NFSE', 'D', trunc(oracle.sysdate()), 300.00, 31112,
        'Armazenagem refrigerada', '1101', 'DEMO', trunc(oracle.sysdate())),
       (31113, 33, 31113, '1', 'NFSE', 'D', trunc(oracle.sysdate()), 150.00, 31113,
        'Pesagem avulsa', '1101', 'DEMO', trunc(oracle.sysdate()));
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, sequencial_nota_saida, especie, id_entidade_dest, destinatario,
    data_emissao, data_saida_entrada, valor_total, usuario_criacao, data_criacao)
VALUES (31101, 1, '99', 1, 31101, 'D', 1, 1, 'A', 31101, 31101, 'NFSE', 1, 'SUPERMERCADO BOA COMPRA LTDA',
        trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1200.00, 'DEMO', trunc(oracle.sysdate())),
       (31111, 33, '99', 1, 31111, 'D', 1, 1, 'A', 31111, 31111, 'NFSE', 4, 'DISTRIBUIDORA NORTE ALIMENTOS LTDA',
        trunc(oracle.sysdate()), trunc(oracle.sysdate()), 900.00, 'DEMO', trunc(oracle.sysdate())),
       (31112, 33, '99', 1, 31112, 'D', 1, 1, 'A', 31112, 31112, 'NFSE', 4, 'DISTRIBUIDORA NORTE ALIMENTOS LTDA',
        trunc(oracle.sysdate()), trunc(oracle.sysdate()), 300.00, 'DEMO', trunc(oracle.sysdate())),
       (31113, 33, '99', 1, 31113, 'D', 1, 1, 'A', 31113, 31113, 'NFSE', 4, 'DISTRIBUIDORA NORTE ALIMENTOS LTDA',
        trunc(oracle.sysdate()), trunc(oracle.sysdate()), 150.00, 'DEMO', trunc(oracle.sysdate()));
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade,
    descricao, valor_unitario, valor_total, iss, base_calculo_pis, aliquota_percentual_pis, base_calculo_cofins,
    aliquota_percentual_cofins, aliquota_csll, irrf, inss, codigo_natureza_operacao) VALUES
  (31101, 31101, 1, 'Consultoria sanitaria', 1200.00, 1200.00, 3, 1200.00, 0.65, 1200.00, 3, 1, 1.5, 0, 5933),
  (31111, 31111, 1, 'Frete interno', 600.00, 600.00, 5, 600.00, 0.65, 600.00, 3, 0, 0, 0, 5932),
  (31112, 31111, 2, 'Armazenagem', 150.00, 300.00, 5, 300.00, 0.65, 300.00, 3, 0, 0, 0, 5933),
  (31113, 31112, 1, 'Armazenagem refrigerada', 300.00, 300.00, 5, 300.00, 0.65, 300.00, 3, 0, 0, 0, 5933),
  (31114, 31113, 1, 'Pesagem avulsa', 150.00, 150.00, 5, 0, 0, 0, 0, 0, 0, 0, 5933);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,
    codigo_cliente, data_emissao, data_vencimento, valor, sequencial_nota_saida) VALUES
  (31101, 1, 31101, 1, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 1200.00, 31101),
  (31111, 33, 31111, 1, 4, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 300.00, 31111),
  (31112, 33, 31112, 2, 4, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 60, 300.00, 31111),
  (31113, 33, 31113, 3, 4, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 90, 300.00, 31111),
  (31114, 33, 31114, 1, 4, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 300.00, 31112);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (31101, 31101), (31111, 31111), (31112, 31111), (31113, 31111), (31114, 31112);
