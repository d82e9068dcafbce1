-- Incoming invoices of the fiscal desk: categories of the kinds the save tells apart,
-- suppliers and customers, and notes in every situation.
UPDATE kovra.config_kovra SET ativa_nota_entrada_unificada = 1, utiliza_objeto_custo_entrada = 1,
    inicio_nova_dev_financeira = current_date - 30;
INSERT INTO kovra_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL') ON CONFLICT DO NOTHING;
UPDATE kovra_fis.modelo_documento_efd SET eletronico = 1 WHERE codigo IN ('55', '65');
INSERT INTO kovra_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES
  (100001, '01', 'NOTA FISCAL MODELO 1/1A', 0),
  (100057, '57', 'CONHECIMENTO DE TRANSPORTE ELETRÔNICO', 1),
  (100006, '06', 'NOTA FISCAL/CONTA DE ENERGIA ELÉTRICA', 0);
UPDATE kovra_mat.estado SET codigo_orgao_sefaz = CASE uf WHEN 'GO' THEN 52 WHEN 'MT' THEN 51 WHEN 'MS' THEN 50
                                                         WHEN 'SP' THEN 35 ELSE codigo_orgao_sefaz END;

INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, atualiza_estoque_entrada, id_modelo_documento_efd,
    ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete, utiliza_permissao_usuario, credito_ciap) VALUES
  (100001, 'COMPRA DE MERCADORIAS', 'S', 100001, 1, 0, 0, 0, 0, 0, 0),
  (100002, 'COMPRA DE MERCADORIAS NF-E', 'S', 55, 1, 0, 0, 0, 0, 0, 0),
  (100003, 'DEVOLUÇÃO DE CLIENTE (NOTA PRÓPRIA)', 'S', 55, 1, 1, 1, 0, 0, 0, 0),
  (100004, 'FRETE SOBRE COMPRAS (CT-E)', 'N', 100057, 1, 0, 0, 0, 1, 0, 0),
  (100005, 'COMPLEMENTO DE DEVOLUÇÃO', 'N', 100001, 1, 1, 0, 1, 0, 0, 0),
  (100006, 'ENERGIA ELÉTRICA', 'N', 100006, 1, 0, 0, 0, 0, 0, 0),
  (100007, 'ATIVO IMOBILIZADO (CIAP)', 'N', 100001, 1, 0, 0, 0, 0, 0, 1),
  (100008, 'CATEGORIA DESATIVADA', 'S', 100001, 0, 0, 0, 0, 0, 0, 0),
  (100009, 'COMPRAS RESERVADAS AO SUPERVISOR', 'S', 100001, 1, 0, 0, 0, 0, 1, 0);
INSERT INTO kovra_mat.categoria_entrada_usuario (sequencial_categoria_entrada, username) VALUES (100009, 'SUPERVISOR');
INSERT INTO kovra_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, utiliza_console_divergencia)
  VALUES (1, NULL, 0), (2, NULL, 0);

-- Suppliers of the demo's own entities: one of them inactive.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (100001, 5, 'AGROPECUARIA SERRA AZUL LTDA', '04.252.011/0001-10', 'GO', 'A'),
  (100002, 7, 'TRANSPORTES RIO VERDE LTDA', '11.444.777/0001-61', 'GO', 'A'),
  (100003, 3, 'CASA DE CARNES SAO JORGE LTDA', '60.701.190/0001-04', 'RJ', 'A');

INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, codigo_cliente, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos,
    valor_total, situacao, origem, codigo_indice, importada, data_baixa_divergencia, importacao_albiron_api,
    id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (100001, 1, 4512, '1', 'NF', 100001, NULL, 100001, current_date - 3, current_date - 2, 1830.40, 1830.40, 'A', 'M', 1, 0, NULL, NULL, 100001, 'N', 'C'),
  (100002, 1, 4513, '1', 'NF', 100001, NULL, 100001, current_date - 5, current_date - 4, 920.00, 920.00, 'D', 'M', 1, 0, NULL, NULL, 100001, 'N', 'C'),
  (100003, 1, 4514, '1', 'NF', 100001, NULL, 100001, current_date - 6, current_date - 5, 310.00, 310.00, 'V', 'M', 1, 0, NULL, NULL, 100001, 'N', 'C'),
  (100004, 1, 88120, '2', 'CTE', 100002, NULL, 100004, current_date - 7, current_date - 6, 450.00, 450.00, 'C', 'M', 1, 0, NULL, NULL, 100057, 'N', 'C'),
  (100005, 1, 4515, '1', 'NF', 100001, NULL, 100001, current_date - 8, current_date - 7, 75.00, 75.00, 'R', 'M', 1, 0, NULL, NULL, 100001, 'N', 'C'),
  (100006, 1, 4516, '1', 'NF', 100001, NULL, 100001, current_date - 9, current_date - 8, 640.00, 640.00, 'F', 'M', 1, 0, NULL, NULL, 100001, 'S', 'C'),
  (100007, 1, 4517, '1', 'NF', 100001, NULL, 100001, current_date - 9, current_date - 8, 212.00, 212.00, 'D', 'M', 1, 0, current_date - 1, NULL, 100001, 'N', 'C'),
  (100008, 1, 4518, '1', 'NF', 100001, NULL, 100001, current_date - 10, current_date - 9, 99.90, 99.90, 'F', 'A', 1, 0, NULL, 7701, 100001, 'S', 'C'),
  (100009, 2, 30411, '1', 'NFE', 100001, NULL, 100002, current_date - 2, current_date - 1, 5400.00, 5400.00, 'A', 'M', 1, 1, NULL, NULL, 55, 'N', 'C'),
  (100010, 1, 4519, '1', 'NF', 100001, NULL, 100001, current_date - 4, current_date - 3, 128.00, 128.00, 'O', 'M', 1, 0, NULL, NULL, 100001, 'N', 'C'),
  (100011, 1, 4520, '1', 'NF', 100001, NULL, 100001, current_date - 4, current_date - 3, 333.00, 333.00, 'L', 'M', 1, 0, NULL, NULL, 100001, 'N', 'C');

-- The header's lookups: transport modalities, energy bills, the models' species and series.
INSERT INTO kovra_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte,
    descricao_modalidade_transp, utiliza_placa) VALUES
  (100001, '01', 'RODOVIÁRIO', 1), (100002, '02', 'AQUAVIÁRIO', 0);
INSERT INTO kovra_fis.tipo_ligacao (codigo, descricao) VALUES (1, 'MONOFÁSICO'), (2, 'BIFÁSICO'), (3, 'TRIFÁSICO');
INSERT INTO kovra_fis.grupo_tensao (codigo, descricao) VALUES ('A4', 'ALTA TENSÃO A4'), ('B3', 'BAIXA TENSÃO B3');
UPDATE kovra_fis.modelo_documento_efd SET especie_padrao = 'NF', serie_padrao = '1' WHERE id_modelo_documento_efd = 100001;
UPDATE kovra_fis.modelo_documento_efd SET especie_padrao = 'CTE', serie_padrao = '1' WHERE id_modelo_documento_efd = 100057;
UPDATE kovra_fis.modelo_documento_efd SET especie_padrao = 'NFE', serie_padrao = '1' WHERE codigo = '55';
UPDATE kovra_ven.parametros SET serie_materia_prima = '1', especie_materia_prima = 'NFE',
    serie_devolucao_saida = '1', especie_devolucao_saida = 'NFE' WHERE codigo_empresa IN (1, 2);
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) VALUES
  (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'COMPRA PARA COMERCIALIZAÇÃO', 'E', 'DE'),
  (2102, 'COMPRA PARA COMERCIALIZAÇÃO (FORA DO ESTADO)', 'COMPRA PARA COMERCIALIZAÇÃO (FORA DO ESTADO)', 'E', 'FE')
  ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET nome = EXCLUDED.nome, operacao = 'E', tipo_natureza = EXCLUDED.tipo_natureza;

-- The freight category takes its transport from the category; the other kinds the header tells apart.
UPDATE kovra_mat.categoria_nota_entrada SET tipo_frete = 'C', id_modalidade_transporte = 100001 WHERE categoria = 100004;
UPDATE kovra_mat.categoria_nota_entrada SET credito_icms_ativo_permanente = 1 WHERE categoria = 100007;
INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, atualiza_estoque_entrada, id_modelo_documento_efd,
    ativa, devolucao, solicitar_boletim_ocorrencia, exige_ordem_compra_animais, contrato_despesa,
    nota_transferencia_icms, importacao, portaria_cat108_2013, exige_ordem_abastecimento, obrigatorio_ordem_compra) VALUES
  (100010, 'DEVOLUÇÃO COM BOLETIM DE OCORRÊNCIA', 'S', 100001, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0),
  (100011, 'COMPRA DE GADO COM BOLETIM', 'S', 100001, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0),
  (100012, 'CONTRATO DE DESPESA', 'N', 100001, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0),
  (100013, 'TRANSFERÊNCIA DE CRÉDITO DE ICMS', 'N', 55, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0),
  (100014, 'IMPORTAÇÃO (CAT 108)', 'S', 55, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0),
  (100015, 'COMBUSTÍVEL DE VIAGENS', 'N', 100001, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0);

-- A supplier sharing the CNPJ of another.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (100004, 5, 'SERRA AZUL ARMAZENS GERAIS', '04.252.011/0001-10', 'GO', 'A');

-- Return occurrence reports of customers' orders, not yet on an incoming invoice.
INSERT INTO kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data, codigo_cliente,
    codigo_empresa, gera_recepcao_fisica, operacao, nota_entrada) VALUES
  (100001, 6008, current_date - 2, 1002, 1, 1, 'P', 0),
  (100002, 6008, current_date - 1, 1002, 1, 0, 'I', 0),
  (100003, 6008, current_date - 1, 1002, 1, 0, 'P', 0);
INSERT INTO kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido,
    id_boletim_ocorrencia_dev, sequencial_produto, codigo_unidade_medida, peso, quantidade, valor_unitario) VALUES
  (100001, 6008, 100001, 1, 'KG', 120.5, 4, 20),
  (100002, 6008, 100002, 1, 'CX', 80, 3, 150.10);
-- The NF-e 4.00 layout's further freight modality.
INSERT INTO kovra_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao)
  VALUES (5, 'TRANSPORTE PRÓPRIO POR CONTA DO DESTINATÁRIO') ON CONFLICT DO NOTHING;
-- Receptions of the supplier's goods: one free, one the open note already settles.
INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, id_entidade,
    numero_romaneio, tipo_documento) VALUES
  (100001, 1, current_date - 1, 5, 5501, 'N'), (100002, 1, current_date - 2, 5, 5502, 'N');
UPDATE kovra_mat.nota_entrada SET id_recepcao_produto = 100002 WHERE sequencial_nota_entrada = 100001;
-- A customer's return the company issued itself, with its own NF-e in typing.
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    emitente, data_emissao, valor_total) VALUES
  (100012, 1, '55', 1, 1190, 'D', 1, 0, current_date - 1, 264.00);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_cliente, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete, id_nota_fiscal) VALUES
  (100012, 1, 1190, '1', 'NFE', 1001, 100003, current_date - 1, current_date - 1, 264.00, 264.00, 'A', 'D', 1, 0, 55,
   'N', 'C', 100012);
-- A company of a country that numbers its documents with a mask of its own.
INSERT INTO kovra_fis.pais (id_pais, codigo_pais, nome) VALUES (100058, 5860, 'PARAGUAI');
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf,
    ramo_atividade, id_pais) VALUES
  (58, 'FRIGORIFICO DEL CHACO S.A.', 'FRIGOCHACO', NULL, NULL, 'EX', 'FRIG', 100058);
INSERT INTO kovra_ven.parametros (codigo_empresa) VALUES (58) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, utiliza_console_divergencia)
  VALUES (58, '000-000000', 0);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (100013, 58, 1000123, 'A', 'FAC', 100001, 100001, current_date - 2, current_date - 2, 980.00, 980.00, 'A', 'M', 1,
   0, 100001, 'N', 'C');
-- A return of an order paid by card: its refund rule is fixed.
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (99001, 'CARTÃO DE CRÉDITO', 'CT');
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, id_especie_cobranca, situacao) VALUES
  (100001, 1, 1002, 1, current_date - 6, 99001, 'F');
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_cliente, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete, id_boletim_ocorrencia_dev,
    regra_financeira_devolucao) VALUES
  (100014, 1, 5120, '1', 'NF', 1002, 100010, current_date - 1, current_date - 1, 90.00, 90.00, 'A', 'M', 1, 0,
   100001, 'N', 'C', 100004, 'R');
INSERT INTO kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data, codigo_cliente,
    codigo_empresa, gera_recepcao_fisica, operacao, nota_entrada, sequencial_nota_entrada) VALUES
  (100004, 100001, current_date - 2, 1002, 1, 0, 'I', 1, 100014);
INSERT INTO kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido,
    id_boletim_ocorrencia_dev, sequencial_produto, codigo_unidade_medida, peso, quantidade, valor_unitario) VALUES
  (100003, 100001, 100004, 1, 'CX', 0, 3, 30);
-- The access key of the imported NF-e: confirmed to the tax authority, listed as destined.
UPDATE kovra_mat.nota_entrada SET chave_acesso_nfe = '52261204252011000110550010000304111000304110'
 WHERE sequencial_nota_entrada = 100009 AND chave_acesso_nfe IS NULL;
INSERT INTO kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento)
  SELECT 100001, chave_acesso_nfe, 'CC' FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = 100009
  UNION ALL SELECT 100002, chave_acesso_nfe, 'CO' FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = 100009;
INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, situacao_nfe, tipo_consulta)
  SELECT 100001, chave_acesso_nfe, '1', 'NFE' FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = 100009;
