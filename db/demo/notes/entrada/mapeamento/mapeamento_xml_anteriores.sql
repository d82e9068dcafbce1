-- The older mapping screens (111000-111999). The first generation maps CFOPs by the supplier's
-- state, and the demo supplier 100001 is in GO like company 1: category 111001 remembers its
-- products 1001/1002 as materials 101/102 with CFOP 6101/6102 to 1102, ICMS as sent, IPI 53 to
-- 49 and PIS/COFINS 01 to 50; CFOP 1102 brings the IPI situation 49 by default.
INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao,
    atualiza_estoque_entrada, id_modelo_documento_efd, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
    utiliza_permissao_usuario, credito_ciap, estoque, credita_icms, credita_ipi, relacionar_documentos,
    permitir_transp_interestadual) VALUES
  (111001, 'COMPRA POR XML (LEIAUTES ANTIGOS)', 'S', 55, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0);
INSERT INTO kovra_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
    codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES
  (111001, 111001, '6101', '1102'), (111002, 111001, '6102', '1102');
INSERT INTO kovra_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de,
    codigo_st_para) VALUES
  (111001, 111001, '000', '000'), (111002, 111001, '060', '060');
INSERT INTO kovra_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada,
    codigo_situacao_ipi_de, codigo_situacao_ipi_para) VALUES
  (111001, 111001, '053', '49'), (111002, 111001, '000', '49');
INSERT INTO kovra_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada,
    codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) VALUES
  (111001, 111001, '01', '50');
UPDATE kovra_mat.natureza_operacao SET cst_padrao_ipi = '49' WHERE codigo_natureza_operacao = 1102;
-- Two notes of the demo supplier to company 1 still in the layout 3.10, issued before the list's
-- sixty days (a supplier re-sends them), under the plant's "ciência": the tax authority
-- distributes them whole, so the document manager hands each over by its key ("Dados &XML");
-- their XML has not come down yet. Their one item, product 1001 under CFOP 5101, finds no CFOP
-- in category 111001's memory: the clerk maps it by hand.
INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu,
    situacao_nfe, tipo_consulta, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download, origem_xml,
    cienciaoperacao_confirmada, ignorar_importacao)
  SELECT id, 1, kovra.chave_com_digito('52' || to_char(localtimestamp - dias * interval '1 day', 'YYMM') ||
           '04252011000110' || '55' || '001' || lpad(nnf::text, 9, '0') || '1' || '1' || lpad((id - 100000)::text, 7, '0')),
         '1', nnf, id, 'AUTORIZADA', 'NFE', '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', valor,
         localtimestamp - dias * interval '1 day', 'N', 'A', 'S', 0
    FROM (VALUES (111001, 111901, 1280.00, 75), (111002, 111902, 760.00, 80)) AS v(id, nnf, valor, dias);
INSERT INTO kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento, data_evento, usuario,
    webservice_retorno)
  SELECT id_mdeconsultaretorno, chave, '2', localtimestamp - interval '1 day', 'KOVRA_USER', NULL
    FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno IN (111001, 111002);
-- A maintenance grease bought for direct application: the demo supplier's order OC-111301 holds
-- it in two items of 300.00 and 700.00, each requested for its own account and cost object
-- (fuel/slaughter, tolls/boning), so an imported item of it is split 30/70; the direct order
-- OC-111302 carries its own cost rows, 40/60. The supplier's forequarter (material 101) ordered
-- for the plant's kitchen, OC-111303, is requested for direct application in the same two parts,
-- so a note of it listing the order is split 30/70 too.
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, situacao, codigo_almoxarifado,
    aplicacao_direta) VALUES
  (111301, 'KG', 'GRAXA DE MANUTENÇÃO (APLICAÇÃO DIRETA)', 'D', 91001, 1);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, quantidade, ativo) VALUES (111301, 91001, 0, 1);
INSERT INTO kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES
  (111301, 'KG', 1, 1);
INSERT INTO kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,
    codigo_fornecedor, data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, direta) VALUES
  (2026, 111301, 'OC-111301', 1, 100001, current_date - 20, current_date - 5, 1000.00, 1, 1, 'S', 0),
  (2026, 111302, 'OC-111302', 1, 100001, current_date - 20, current_date - 5, 1000.00, 1, 1, 'S', 1),
  (2026, 111303, 'OC-111303', 1, 100001, current_date - 90, current_date - 85, 1000.00, 1, 1, 'S', 0);
INSERT INTO kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES
  (111301, 2026, 111301, 111301, 'KG', 60, 0, 5.00, 300.00, 1),
  (111302, 2026, 111301, 111301, 'KG', 140, 0, 5.00, 700.00, 1),
  (111303, 2026, 111302, 111301, 'KG', 200, 0, 5.00, 1000.00, 1),
  (111304, 2026, 111303, 101, 'KG', 60, 0, 5.00, 300.00, 1),
  (111305, 2026, 111303, 101, 'KG', 140, 0, 5.00, 700.00, 1);
INSERT INTO kovra_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo,
    codigo_almoxarifado, codigo_empenho, codigo_objeto_custo) VALUES
  (111301, 111301, 111301, 2, 91001, '121001', 36001),
  (111302, 111302, 111301, 2, 91001, '121002', 36002),
  (111304, 111304, 101, 2, 91001, '121001', 36001),
  (111305, 111305, 101, 2, 91001, '121002', 36002);
INSERT INTO kovra_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo,
    valor) VALUES
  (111301, 111303, '121001', 36001, 400.00), (111302, 111303, '121002', 36002, 600.00);
-- A rancher's paper producer note that carriers' CT-e name (model 04, without a key).
INSERT INTO kovra_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor, serie, especie,
    data_emissao, valor_total) VALUES
  (111501, '111501', '1', 'NFP', DATE '2026-12-01', 1000.00);
-- Two carriers of the branch's Multi CTe tab (company 2), whose CT-e 4.00 the second generation
-- takes in without the clerk on the freight category 100004, mapping each by the components of
-- its service. Their one component "FRETE PESO" has no parameter in the category: the clerk's
-- import of the distributor's older CT-e 2.00 (111014, below) teaches it. The meat distributor
-- of entity 110001 (supplier 110001) also hauls, and its freight is paid by the rule 30/30/40 at 10, 20
-- and 30 days, the first parcel approved; the demo supplier 100001, its own carrier too, has no
-- rule, so its CT-e's own invoice is the one title.
-- The signed CT-e are made by kovra-demo-notas (scripts/fiscal-demo.sh) from these list rows;
-- 111014, which the distributor's older system still issues in the layout 2.00, reached the
-- office as a file (the folder of received CT-e, "Dados XML" by its key), not on the tab;
-- no other flow reads a CT-e of entity 110001 nor has it as a carrier, so the rule changes no
-- other freight's titles.
INSERT INTO kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) VALUES
  (111701, '30/30/40 EM 10, 20 E 30 DIAS');
INSERT INTO kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero,
    percentual, dias_vencimento) VALUES
  (111701, 111701, 1, 30, 10), (111702, 111701, 2, 30, 20), (111703, 111701, 3, 40, 30);
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, uf, tipo_pessoa,
    id_transp_parametros_regras, criterio_aprovacao_parcelas) VALUES
  (111701, 'DISTRIBUIDORA DE CARNES CERRADO LTDA', '11.011.011/0001-93', 110001, 'GO', 'J', 111701, 'N');
INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu,
    situacao_nfe, tipo_consulta, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download, origem_xml,
    cienciaoperacao_confirmada, ignorar_importacao)
  SELECT id, 2, kovra.chave_com_digito('52' || to_char(localtimestamp - dias * interval '1 day', 'YYMM') || cnpj ||
           '57' || '001' || lpad(nct::text, 9, '0') || '1' || '1' || lpad((id - 100000)::text, 7, '0')),
         '1', nct, id, 'AUTORIZADA', 'CTE', cnpj, nome, valor, localtimestamp - dias * interval '1 day', 'N', 'A', 'N', 0
    FROM (VALUES (111011, 111711, '11011011000193', 'DISTRIBUIDORA DE CARNES CERRADO LTDA', 1000.01, 2),
                 (111014, 111714, '11011011000193', 'DISTRIBUIDORA DE CARNES CERRADO LTDA', 1000.00, 3),
                 (111012, 111712, '11011011000193', 'DISTRIBUIDORA DE CARNES CERRADO LTDA', 1000.15, 1),
                 (111013, 111713, '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 640.00, 1))
      AS v(id, nct, cnpj, nome, valor, dias);
INSERT INTO kovra_ven.item_multicte (id_item_multicte, integrado, protocolo_integracao, protocolo_integracao_carga,
    token_nf, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado)
  SELECT id_mdeconsultaretorno + 690, 1, id_mdeconsultaretorno + 690, 111700, 'TK' || (id_mdeconsultaretorno + 690), nnf,
         '1', chave, dhemi, 'A', 0
    FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno BETWEEN 111011 AND 111013;
-- The branch's freight from GO (CFOP 2353) credits PIS/COFINS as a service bought for its
-- goods (the credit the third generation's demo links to the CFOP): the item screen's unit
-- cost, run after each import, accepts only that credit.
-- The branch's city, where its carriers' freight ends (the invoice's destination municipality).
INSERT INTO kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (111801, 111801, 'CUIABA', 'MT', 5103403)
ON CONFLICT DO NOTHING;
