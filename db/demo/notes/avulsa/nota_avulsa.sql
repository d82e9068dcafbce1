-- Stand-alone notes a clerk finds under Vendas > Nota Avulsa (rows 90000-90999): a category of
-- each kind the screens branch on, customers and a carrier to refuse, weighings, and notes of
-- companies 1 and 2 in every situation.

INSERT INTO kovra_fin.indice (codigo_indice, descricao, valor_indice) VALUES (1, 'REAL', 1) ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES
  (0, 'Contratação do Frete por conta do Remetente (CIF)'), (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
  (2, 'Contratação do Frete por conta de Terceiros'), (3, 'Transporte Próprio por conta do Remetente'),
  (4, 'Transporte Próprio por conta do Destinatário'), (9, 'Sem Ocorrência de Transporte');
UPDATE kovra_ven.parametros SET especie_nfse = 'NFSe', serie_nfse = coalesce(serie_nfse, '1'),
  especie_nfe_sai_produtor_rural = 'NFe', serie_nfe_sai_produtor_rural = '920', exibir_pedido_nota_avulsa = 1
 WHERE codigo_empresa IN (1, 2);
UPDATE kovra_fis.empresa SET incide_iss = 1 WHERE codigo_empresa = 2;
INSERT INTO kovra_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa, modelo, numero_serie)
  VALUES (90001, 'ECF-01', 'CAIXA LOJA DE FÁBRICA', 1, 'MP-4200 TH FI', 'BE091210100011204567');
INSERT INTO kovra_mat.codigo_atividade (codigo_atividade, descricao) VALUES
  ('07.02', 'Execução de obras de construção civil'), ('14.01', 'Lubrificação, limpeza e revisão de máquinas e equipamentos');
INSERT INTO kovra_ven.porto (sequencial_porto, descricao) VALUES (90001, 'PORTO DE SANTOS'), (90002, 'PORTO DE PARANAGUÁ');

INSERT INTO kovra_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES
  (1, 'ICMS', 1), (2, 'IPI', 1), (3, 'ICMS ST', 1), (4, 'ICMS DIFERIDO', 1), (6, 'PIS', 1), (7, 'COFINS', 1),
  (11, 'ISS', 1), (12, 'INSS', 1), (13, 'IRRF', 1), (14, 'FUNRURAL', 1), (20, 'IMPOSTO DE IMPORTAÇÃO', 0);
INSERT INTO kovra_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) SELECT 1, codigo_tipo_imposto FROM kovra_fis.tipo_imposto;

-- Order categories: one of each kind the stand-alone note branches on.
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, soma_ipi_base_icms, operacao,
    permite_nota_avulsa, permissao_empresa, nfe_transmitida_fora_sistema, nota_servico_eletronica, nfe_produtor_rural,
    nota_complemento, cupom_fiscal_referenciado, obrigatorio_titulo_receber, sub_operacao, gera_doc_sem_validade_fiscal,
    especie, serie, utiliza_serie_especifica, serie_especifica, especie_especifica, id_modelo_documento_efd, informar_ref_nfe) VALUES
  (90001, 'VENDA AVULSA', 1, 0, 'V', 1, 0, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, 1, '1', 'NFe', 55, 1),
  (90002, 'PRESTAÇÃO DE SERVIÇO (NFS-e)', 1, 0, 'V', 1, 0, 0, 1, 0, 0, 0, 0, NULL, 0, NULL, NULL, 0, NULL, NULL, NULL, 0),
  (90003, 'NF-E DE PRODUTOR RURAL', 1, 0, 'V', 1, 0, 0, 0, 1, 0, 0, 0, NULL, 0, NULL, NULL, 0, NULL, NULL, 55, 0),
  (90004, 'NOTA TRANSMITIDA FORA DO SISTEMA', 1, 0, 'V', 1, 0, 1, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, 1, '1', 'NFe', 55, 0),
  (90005, 'COMPLEMENTO DE PREÇO', 1, 0, 'V', 1, 0, 0, 0, 0, 1, 0, 0, NULL, 0, NULL, NULL, 1, '1', 'NFe', 55, 0),
  (90006, 'REMESSA SEM VALIDADE FISCAL', 1, 0, 'R', 1, 0, 0, 0, 0, 0, 0, 2, NULL, 1, 'REC', '1', 0, NULL, NULL, NULL, 0),
  (90007, 'VENDA SOMENTE FILIAL CUIABÁ', 1, 0, 'V', 1, 1, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, 1, '1', 'NFe', 55, 0),
  (90008, 'EXPORTAÇÃO DIRETA', 1, 0, 'V', 1, 0, 0, 0, 0, 0, 0, 0, 'EXP', 0, NULL, NULL, 1, '1', 'NFe', 55, 0),
  (90009, 'VENDA COM CUPOM REFERENCIADO', 1, 0, 'V', 1, 0, 0, 0, 0, 0, 1, 0, NULL, 0, NULL, NULL, 1, '1', 'NFe', 55, 0),
  (90010, 'TRANSFERÊNCIA ENTRE FILIAIS (SEM NOTA AVULSA)', 1, 0, 'T', 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, 0, NULL, NULL, 55, 0);
INSERT INTO kovra_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (90007, 2);
-- the export ships reefer containers under the terminal's service orders
UPDATE kovra_ven.categoria_pedido SET informar_os_terceiro = 1 WHERE sequencial_categoria_pedido = 90008;

-- Customers: the demo's 1002 to sell to, its 22005 blocked and 1003 whose entity is inactive;
-- carrier 2 has no entity, so counts as inactive.
INSERT INTO kovra_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, tara, peso_bruto, peso_liquido, cancelado, data_criacao, observacao) VALUES
  (90001, 1, 'ABC1D23', 'GO', 9800, 24800, 15000, 0, current_date, 'Carga de sebo'),
  (90002, 1, 'XYZ9Z87', 'GO', 9500, 21000, 11500, 1, current_date, 'Pesagem refeita');

-- The notes, all of today's period (this month's, also on its first days); a divergent note keeps the check's row, an issued one was printed by hand.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, observacoes_corpo) VALUES
  (90001, 1, 90001, '1', 'NFe', current_date, current_date, 1002, NULL, 'M', 90001, 250.00, 250.00, 1, 'C', '1', 0, 10, 10, 0, 0, 'Venda de sebo bovino'),
  (90002, 1, 90002, '1', 'NFe', current_date, current_date, 1002, NULL, 'M', 90001, 300.00, 300.00, 1, 'C', '1', 0, 0, 0, 0, 0, NULL),
  (90003, 1, 90003, '1', 'NFe', current_date, current_date, 1002, NULL, 'M', 90001, 180.00, 180.00, 1, 'C', '1', 0, 6, 6, 0, 15, NULL),
  (90004, 1, 90004, '1', 'NFe', greatest(current_date - 2, date_trunc('month', current_date)::date), greatest(current_date - 2, date_trunc('month', current_date)::date), 1002, 'I', 'M', 90001, 90.00, 90.00, 1, 'C', '1', 1, 3, 3, 0, 0, NULL),
  (90005, 1, 90005, '1', 'NFe', greatest(current_date - 3, date_trunc('month', current_date)::date), greatest(current_date - 3, date_trunc('month', current_date)::date), 1002, 'C', 'M', 90001, 75.00, 75.00, 1, 'C', '1', 0, 0, 0, 0, 0, NULL),
  (90006, 1, 90006, '1', 'NFe', greatest(current_date - 4, date_trunc('month', current_date)::date), greatest(current_date - 4, date_trunc('month', current_date)::date), 1002, 'R', 'M', 90001, 60.00, 60.00, 1, 'C', '1', 0, 0, 0, 0, 0, NULL),
  (90007, 1, 90007, '1', 'NFe', current_date, current_date, 1002, NULL, 'M', 90001, 0, 0, 1, 'C', '1', 0, 0, 0, 0, 0, 'Transferência de estoque'),
  (90008, 2, 1, '1', 'NFSe', current_date, current_date, 1002, NULL, 'M', 90002, 1200.00, 1200.00, 1, 'C', '1', 0, 0, 0, 0, 0, 'Manutenção de câmara fria');
UPDATE kovra_mat.nota_saida SET codigo_atividade_servico = '14.01' WHERE sequencial_nota_saida = 90008;
-- the recipient's state as the saves keep it
UPDATE kovra_mat.nota_saida SET uf = 'GO' WHERE sequencial_nota_saida BETWEEN 90001 AND 90008;
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, iss, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES
  (90001, 90001, 10, 10, 'SEBO BOVINO INDUSTRIAL', 25.00, 250.00, 5101, 9001, 'KG', NULL, '15021019', '041', '07', '07'),
  (90002, 90002, 10, 10, 'OSSO BOVINO', 25.00, 250.00, 5101, 9002, 'KG', NULL, '05069000', '041', '07', '07'),
  (90003, 90003, 6, 6, 'FARINHA DE CARNE', 30.00, 180.00, 5101, 9003, 'KG', NULL, '23011010', '041', '07', '07'),
  (90004, 90004, 3, 3, 'SEBO BOVINO INDUSTRIAL', 30.00, 90.00, 5101, 9001, 'KG', NULL, '15021019', '041', '07', '07'),
  (90008, 90008, 1, 0, 'MANUTENÇÃO PREVENTIVA DE CÂMARA FRIA', 1200.00, 1200.00, 5933, NULL, 'UN', 5, NULL, NULL, NULL, NULL);
INSERT INTO kovra_mat.transferencia (id_transferencia, sequencial_nota_saida, data_transferencia) VALUES (90001, 90007, current_date);
-- the divergent note as the closing check leaves it
SELECT kovra_mat."pkg_nota_saida.validar_nota_avulsa"(90002);
-- the note being issued, closed by the flow: its NF-e is written in typing, ready for e&Doc
UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 90003;
SELECT kovra_fis."pkg_tributacao_saida.gera_tributacao_nota_avulsa"(n) FROM (VALUES (90001), (90003), (90008)) v(n);
-- the service note of company 2, closed the same way for the document manager's service page
UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 90008;

-- What the item form offers: units, the IPI and PIS/COFINS situations of outbound items, and
-- the ICMS groups of the meat products for the stand-alone sale to the Centre-West.
INSERT INTO kovra_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('L', 'LITRO'), ('TON', 'TONELADA'), ('G', 'GRAMA'), ('MC', 'METRO CÚBICO'),
  ('CX', 'CAIXA') ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao) VALUES
  ('50', 'S', 'Saída tributada'), ('51', 'S', 'Saída tributada com alíquota zero'), ('52', 'S', 'Saída isenta'),
  ('53', 'S', 'Saída não-tributada'), ('99', 'S', 'Outras saídas');
INSERT INTO kovra_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao) VALUES
  ('01', 'Operação tributável com alíquota básica'), ('04', 'Operação tributável monofásica - revenda a alíquota zero'),
  ('06', 'Operação tributável a alíquota zero'), ('07', 'Operação isenta da contribuição'),
  ('08', 'Operação sem incidência da contribuição'), ('49', 'Outras operações de saída');
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    sequencial_categoria_pedido, destino, codigo_natureza_operacao) VALUES
  (90001, 1, '000', '5101', 12, 90001, 'CO', '5101'), (90002, 2, '040', '5102', 0, 90001, 'CO', '5102');
-- Diesel sold under a fuel CFOP: its material carries the ANP code.
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop, cfop_combustivel) VALUES
  (5656, 'S', 'VENDA DE COMBUSTÍVEL OU LUBRIFICANTE ADQUIRIDO DE TERCEIROS', '5656', 1) ON CONFLICT DO NOTHING;
UPDATE kovra_mat.material SET codigo_produto_anp = '820101034', descricao_produto_anp = 'ÓLEO DIESEL B S10 - COMUM'
 WHERE codigo_material = 201;
-- The plant's warehouses, the diesel's stock in the first, and three fixed assets (one written off).
INSERT INTO kovra_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
  (91001, 'ALMOXARIFADO CENTRAL', 1), (91002, 'ALMOXARIFADO FILIAL', 2);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (201, 91001);
INSERT INTO kovra_fis.bem (id_bem, codigo_bem, descricao, data_baixa) VALUES
  (91001, 'PAT-0001', 'SERRA DE CARCAÇA ELÉTRICA', NULL), (91002, 'PAT-0002', 'BALANÇA RODOVIÁRIA 80 T', NULL),
  (91003, 'PAT-0003', 'CÂMARA FRIA 02 (BAIXADA)', current_date - 100);
-- the demo's product items as the item form saves them: non-taxed IPI, products
UPDATE kovra_mat.item_nota_servico SET situacao_tributaria_ipi = '53', tipo = 'P'
 WHERE sequencial_item_nota_servico BETWEEN 90001 AND 90004;
UPDATE kovra_mat.item_nota_servico SET tipo = 'S' WHERE sequencial_item_nota_servico = 90008;
