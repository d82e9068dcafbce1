-- What each tax situation lets the item form change: ICMS taxed (1) with or without a base
-- reduction, exempt or not taxed (2, 3), other (4); IPI and PIS/COFINS taxed at a rate or at
-- rate zero. The PIS/COFINS come from the item (method A).
UPDATE kovra_fis.situacao_tributaria t SET codigo_tipo_tributacao = v.tipo, codigo_tipo_reducao = v.reducao
  FROM (VALUES ('000', 1, 0), ('010', 1, 0), ('020', 1, 1), ('040', 2, 0), ('041', 3, 0), ('051', 1, 0), ('060', 3, 0),
               ('090', 4, 0), ('002', 1, 0), ('015', 1, 0), ('053', 1, 0), ('061', 3, 0)) v(codigo, tipo, reducao)
 WHERE t.codigo_situacao_tributaria = v.codigo;
UPDATE kovra_fis.situacao_tributaria_ipi t SET codigo_tipo_tributacao = v.tipo, tributado_aliquota_zero = v.zero
  FROM (VALUES ('50', 1, 0), ('51', 1, 1), ('52', 2, 0), ('53', 3, 0), ('99', 4, 0)) v(codigo, tipo, zero)
 WHERE t.codigo_situacao_ipi = v.codigo AND t.operacao = 'S';
UPDATE kovra_fis.situacao_tributaria_pis_cofins t SET codigo_tipo_tributacao = v.tipo, tributado_aliquota_zero = v.zero
  FROM (VALUES ('01', 1, 0), ('04', 1, 1), ('06', 1, 1), ('07', 2, 0), ('08', 3, 0), ('49', 4, 0)) v(codigo, tipo, zero)
 WHERE t.codigo_situacao_pis_cofins = v.codigo;
UPDATE kovra.config_kovra SET metodo_pis_cofins = 'METODO_A' WHERE metodo_pis_cofins IS NULL;

-- Rows 91100-91199: what a clerk of company 1 needs to type a fuel sale for export: the
-- category, the biodiesel blend under the monophasic situation 015 of its group line, with its
-- blend retention, the purchase it was bought for export on, and beef cuts under ICMS ST.
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, soma_ipi_base_icms, operacao,
    permite_nota_avulsa, permissao_empresa, nfe_transmitida_fora_sistema, nota_servico_eletronica, nfe_produtor_rural,
    nota_complemento, cupom_fiscal_referenciado, obrigatorio_titulo_receber, sub_operacao, gera_doc_sem_validade_fiscal,
    utiliza_serie_especifica, serie_especifica, especie_especifica, id_modelo_documento_efd, informar_ref_nfe,
    venda_exportacao_indireta)
  VALUES (91101, 'VENDA DE COMBUSTÍVEL PARA EXPORTAÇÃO', 1, 0, 'V', 1, 0, 0, 0, 0, 0, 0, 0, 'EXP', 0, 1, '1', 'NFe', 55, 0, 1);
-- the biodiesel of its own ICMS group, taxed once at 1.20 a litre, 60 % of the blend's retention
-- to the destination
INSERT INTO kovra_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (91101, 'COMB', 'COMBUSTÍVEIS');
INSERT INTO kovra_fis.combustiveis_trib_monofasic (id_combustivel, codigo_produto_anp, descricao, adrem_icms)
  VALUES (91101, '420105001', 'BIODIESEL B100', 1.2);
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, codigo_tipo_item_efd, codigo_produto_anp,
    descricao_produto_anp) VALUES (91101, 'L', 'BIODIESEL B100', '07', '420105001', 'BIODIESEL B100');
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (91101, 91001);
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    id_classificacao_fiscal, codigo_produto_anp, indice_mistura, id_grupo_icms)
  VALUES (91101, '91101', 'BIODIESEL B100 PARA EXPORTACAO', 91101, 'L', 3, '420105001', 12, 91101);
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota_destino)
  VALUES (91101, 91101, '015', '5656', 1.2, 91101, 'CO', '5656', 60);
-- the beef cuts of the same sale under ICMS ST, 17 % inside the destination
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    sequencial_categoria_pedido, destino, codigo_natureza_operacao, icms_interno)
  VALUES (91102, 1, '010', '5101', 12, 91101, 'CO', '5101', 17);
-- the purchase of 5 000 litres of biodiesel and 500 kg of beef bought for export, with its NF-e's key
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor,
    data_emissao, data_entrada, chave_acesso_nfe)
  VALUES (91101, 1, 4471, '1', 'NFE', 80001, current_date - 5, current_date - 5,
          kovra.chave_com_digito('52' || to_char(current_date - 5, 'YYMM') || '11222333000181' || '55' || '001' || '000004471'
                                 || '1' || '00004471'));
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
    codigo_natureza_operacao) VALUES (91101, 91101, 91101, 5000, 1501), (91102, 91101, 101, 500, 1501);
-- how assets leave: sold, scrapped, or transferred to a location of a cost object
INSERT INTO kovra_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES
  (91101, 'VENDA', 'V'), (91102, 'SUCATEAMENTO', 'S'), (91103, 'TRANSFERÊNCIA ENTRE FILIAIS', 'T');
INSERT INTO kovra_fis.local (id_local, descricao, codigo_objeto_custo) VALUES
  (91101, 'SALA DE ABATE', 36001), (91102, 'SALA DE DESOSSA', 36002), (91103, 'ALMOXARIFADO GERAL', NULL);
-- a category whose items transfer fixed assets to another location
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, soma_ipi_base_icms, operacao,
    permite_nota_avulsa, permissao_empresa, nfe_transmitida_fora_sistema, nota_servico_eletronica, nfe_produtor_rural,
    nota_complemento, cupom_fiscal_referenciado, obrigatorio_titulo_receber, gera_doc_sem_validade_fiscal,
    utiliza_serie_especifica, serie_especifica, especie_especifica, id_modelo_documento_efd, informar_ref_nfe,
    controle_patrimonial, operacao_controle_patrimonial)
  VALUES (91102, 'TRANSFERÊNCIA DE PATRIMÔNIO', 1, 0, 'T', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, '1', 'NFe', 55, 0, 1, 'T');
