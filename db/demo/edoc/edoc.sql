-- E-document settings: the plant keeps the fiscal components, the branch hands its
-- documents to the document-manager server of the sandbox (kovra-sandbox, managerdoc).
INSERT INTO kovra_nfe.parametros (codigo_empresa, mensageiro, identificacao_ambiente_nfe, edoc_host, edoc_porta,
    edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador, edoc_serie_scan, edoc_motivos_contingencia,
    impressoras_edoc, qtd_dias_notificacao, ativa_controle_epec, controle_epec_intervalo) VALUES
  (1, 'N', 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (2, 'M', 2, 'http://127.0.0.1', 18082, 'FRIGOVALE', 'demo', 'demo', '|', 900,
   'Falha de comunicação com a SEFAZ;Serviço da SEFAZ paralisado', 'PDF; HP-EXPEDICAO;EPSON-FATURAMENTO', 50, 0, 0);
INSERT INTO kovra_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 0), (2, 1);

UPDATE kovra_fis.empresa SET cidade = 'RIO VERDE', tipo_pessoa = 'J' WHERE codigo_empresa = 1;
UPDATE kovra_fis.empresa SET cidade = 'CUIABA', tipo_pessoa = 'J' WHERE codigo_empresa = 2;
UPDATE kovra_mat.estado SET fuso_horario = CASE WHEN uf IN ('MT', 'MS', 'RO', 'RR') THEN '-04:00'
                                                WHEN uf = 'AC' THEN '-05:00' ELSE '-03:00' END;
UPDATE kovra_ven.parametros SET utiliza_nfe = 1, permite_contigencia_fsda = 1;

-- The branch's notes waiting on a load list and on a cattle purchase order, and an
-- imported supplier's note.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, id_pesagem, sequencial_romaneio_mestre) VALUES
  (2001, 2, trunc(oracle.sysdate()), NULL, NULL);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total,
    destinatario) VALUES
  (20, 2, '55', 1, 501, NULL, 'D', 1, 1, 'S', 20, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 15230.40,
   'SUPERMERCADO BOA COMPRA LTDA'),
  (21, 2, '55', 1, 502, NULL, 'D', 1, 1, 'S', 21, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 8120.00,
   'ACOUGUE CENTRAL LTDA'),
  (22, 2, '55', 1, 503, NULL, 'D', 1, 0, 'FE', 22, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 96400.00,
   'JOSE DA SILVA (FAZENDA BOA VISTA)');
-- The purchase note of the cattle of order 1, its settlement closed.
INSERT INTO kovra_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, encerrado) VALUES (1, 1, 2, 1);
INSERT INTO kovra_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (1, 22, 'P');
INSERT INTO kovra_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (2, 1);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio) VALUES
  (20, 2, 501, '1', trunc(oracle.sysdate()), 1001, 20, 2001),
  (21, 2, 502, '1', trunc(oracle.sysdate()), 1002, 21, 2001);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, total_produtos, valor_servico, descontos, despesas_acessorias, codigo_indice, origem,
    importada, especie, chave_acesso_nfe, situacao) VALUES
  (30, 2, 88121, '1', 2001, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()), 4310.00, 0, 0, 0, 1, 'NF',
   1, 'NFE', '52261299888777000100550010000881211000881215', 'A');

INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES
  (2, trunc(oracle.sysdate()), 'A');
