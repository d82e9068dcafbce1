-- The incoming item's lower tabs (notes entered three months ago, out of the list's default period): the social-security retention (REINF tax types, service
-- classes, processes with suspensions, a supplier on gross revenue) and an import purchase
-- (category, note and item with two additions). Tax types are numbered 12101.. (the code
-- has five digits).
INSERT INTO kovra_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, reinf_retencao_previdenciaria,
    permitir_todas_categorias, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
    reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) VALUES
  (12101, 'INSS RETIDO CESSÃO DE MÃO DE OBRA', 0, 1, 1, 1, 11, 3.5, 4, 3, 2, 0),
  (12102, 'INSS RETIDO OBRAS (CATEGORIAS DE SERVIÇO)', 0, 1, 1, 0, 11, 3.5, 4, 3, 2, 1);
INSERT INTO kovra_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 12101), (1, 12102) ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.reinf_classificacao_servico (codigo, descricao) VALUES
  (100000001, 'Limpeza, conservação ou zeladoria'),
  (100000002, 'Vigilância ou segurança'),
  (100000003, 'Construção civil');
INSERT INTO kovra_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, inicio_validade,
    fim_validade, codigo_empresa) VALUES
  (121001, '12345678920241010001', 2, DATE '2024-01-01', NULL, 1),
  (121002, '00000121200240000002', 1, DATE '2024-06-01', DATE '2027-12-31', 1);
INSERT INTO kovra_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
    codigo_indicativo_suspensao, data_decisao) VALUES
  (121001, 121001, 1, '01', DATE '2024-02-15'),
  (121002, 121002, 2, '03', DATE '2024-07-10');

-- Services taken with retention, and import purchases.
CREATE TEMP TABLE categoria_abas AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 102001;
UPDATE categoria_abas SET categoria = 121001, descricao = 'SERVIÇOS TOMADOS COM RETENÇÃO INSS';
INSERT INTO categoria_abas SELECT * FROM categoria_abas;
UPDATE categoria_abas SET categoria = 121002, descricao = 'IMPORTAÇÃO DE MERCADORIAS', importacao = 1
 WHERE ctid = (SELECT max(ctid) FROM categoria_abas);
DO $$
DECLARE colunas text;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ') INTO colunas FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_abas', colunas, colunas);
END $$;
DROP TABLE categoria_abas;
INSERT INTO kovra_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) VALUES
  (12102, 102001);

INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop, nome, operacao)
  SELECT 3102, 'EI', 'COMPRA PARA COMERCIALIZAÇÃO (IMPORTAÇÃO)', '3102', 'COMPRA PARA COMERCIALIZAÇÃO (IMPORTAÇÃO)', 'E'
   WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao WHERE codigo_natureza_operacao = 3102);
INSERT INTO kovra_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (0, 3102), (1, 3102)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (0, 3102), (101, 3102)
  ON CONFLICT DO NOTHING;

-- A cleaning company on gross revenue (its partner is Serra Azul's, as the group's other
-- suppliers'), and the foreign maker of the imported goods (on an address-book entry that is
-- neither a supplier nor a customer: the carriers' CT-e tests take the customers' entities).
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao,
    previdencia_sobre_receita_bru) VALUES
  (121001, 5, 'LIMPEZA CERRADO SERVICOS LTDA', '22.333.444/0001-05', 'GO', 'A', 1),
  (121002, 170003, 'URUGUAY MEAT EQUIPMENT S.A.', NULL, 'EX', 'A', 0);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121001, 1, 12101, '1', 'NF', 100001, 121001, current_date - 91, current_date - 90, 10000.00, 10000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (121002, 1, 12102, '1', 'NF', 121002, 121002, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
-- The service item of 10,000.00 retains 11 % (1,100.00) less 200.00 of subcontracted
-- services and 100.00 of a judicial process; 1,000.00 worked at 15 years (4 %) and 500.00 at
-- 20 years (3 %) add 55.00 less 5.00 held back administratively.
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao, prev_possui_contribuicao,
    codigo_tipo_imposto, codigo_tipo_servico, prev_base_calculo, prev_aliquota, prev_retencao_principal,
    prev_retencao_subcontratado, prev_base_15_anos, prev_aliquota_15_anos, prev_base_20_anos, prev_aliquota_20_anos,
    prev_base_25_anos, prev_aliquota_25_anos, prev_retencao_adicional, libera_retencao_principal,
    libera_retencao_adicional, tpvia_transporte_intermediario, import_tipo_intermediador) VALUES
  (121001, 121001, 101, 91001, 1, 1, 1, 'KG', 'KG', 10000, 10000, 10000, 10000, 1102, '040', '03', '70', '70', 'C', 1,
   12101, 100000001, 10000, 11, 1100, 200, 1000, 4, 500, 3, 0, 2, 55, 0, 0, 1, 1),
  (121002, 121002, 103, 91001, 10, 10, 10, 'KG', 'KG', 100, 100, 1000, 1000, 3102, '040', '03', '70', '70', 'C', 0,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 1, 1);
INSERT INTO kovra_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,
    id_reinf_processo_suspensao, valor) VALUES
  (121001, 121001, 'P', 121001, 100),
  (121002, 121001, 'A', 121002, 5);
-- The declaration of the import item, registered and cleared in Paranaguá, and its additions.
UPDATE kovra_mat.item_entrada SET tipo_di = 0, numero_di = '2612345678', data_registro_di = current_date - 95,
    uf_desembaraco = 'PR', local_desembaraco = 'PORTO DE PARANAGUÁ', data_desembaraco = current_date - 92,
    id_entidade_exportador = 170003, base_calculo_importacao = 1000, despesas_aduaneiras = 35, valor_imposto_importacao = 140,
    iof = 0, import_valor_adicional_renov = 0
 WHERE sequencial_item_entrada = 121002;
INSERT INTO kovra_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao,
    codigo_fabricante, desconto) VALUES
  (121001, 121002, '1', 170003, 0),
  (121002, 121002, '2', 170003, 12.5);

-- A cheese kept by batch and validity, sold by the kilo and in boxes of 12 and 6; a purchase
-- of 24 kilos whose first box came over from another item, and one of 12 kilos whose
-- batches the tab asks the database for.
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material, situacao,
    codigo_almoxarifado, utiliza_lote_validade) VALUES
  (121001, 'KG', 'QUEIJO MINAS FRESCAL', 'P', 'D', 91001, 'S');
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (121001, 91001, 1);
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    quantidade_caixa) VALUES
  (121001, '121001', 'QUEIJO MINAS FRESCAL KG', 121001, 'KG', 1),
  (121002, '121002', 'QUEIJO MINAS FRESCAL CX 12 KG', 121001, 'CX', 12),
  (121003, '121003', 'QUEIJO MINAS FRESCAL CX 6 KG', 121001, 'CX', 6);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121003, 1, 12103, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 720.00, 720.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (121004, 1, 12104, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 360.00, 360.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao, tpvia_transporte_intermediario,
    import_tipo_intermediador) VALUES
  (121003, 121003, 121001, 91001, 24, 24, 24, 'KG', 'KG', 30, 30, 720, 720, 1102, '040', '03', '70', '70', 'C', 1, 1),
  (121004, 121004, 121001, 91001, 12, 12, 12, 'KG', 'KG', 30, 30, 360, 360, 1102, '040', '03', '70', '70', 'C', 1, 1);
-- Two boxes were bought on the first item, one of them moved on to itself again by a
-- transfer: the list shows the one moved, and the total counts it once.
INSERT INTO kovra_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
    data_validade, numero_lote_fabrica, etiqueta_impressa) VALUES
  (121001, 121003, 121002, 2, current_date + 40, 'QMF-2612', 0);
INSERT INTO kovra_mat.lote_validade_transferencia (id_lote_validade, sequencial_item_entrada, quantidade) VALUES
  (121001, 121003, 1);

-- A second import purchase, its declaration entered but no addition yet, and a second
-- service taken under the retention category whose retention is not entered yet: the clerk
-- types both in.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121014, 1, 12114, '1', 'NF', 121002, 121002, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (121015, 1, 12115, '1', 'NF', 100001, 121001, current_date - 91, current_date - 90, 10000.00, 10000.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao, prev_possui_contribuicao,
    libera_retencao_principal, libera_retencao_adicional, tpvia_transporte_intermediario, import_tipo_intermediador,
    tipo_di, numero_di, data_registro_di, uf_desembaraco, local_desembaraco, data_desembaraco, id_entidade_exportador,
    base_calculo_importacao, despesas_aduaneiras, valor_imposto_importacao, iof, import_valor_adicional_renov) VALUES
  (121014, 121014, 103, 91001, 10, 10, 10, 'KG', 'KG', 100, 100, 1000, 1000, 3102, '040', '03', '70', '70', 'C', 0,
   0, 0, 1, 1, 0, '2612345680', current_date - 95, 'PR', 'PORTO DE PARANAGUÁ', current_date - 92, 170003,
   1000, 35, 140, 0, 0),
  (121015, 121015, 101, 91001, 1, 1, 1, 'KG', 'KG', 10000, 10000, 10000, 10000, 1102, '040', '03', '70', '70', 'C', 0,
   0, 0, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
