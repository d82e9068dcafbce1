-- The mapping of suppliers' XML into incoming invoices (110000-110999): a purchase category
-- whose memory already maps the demo supplier 100001's products 1001 and 1002 to the materials
-- 101 and 102 (CFOP 6101/6102 to 2102, 5101 to 1102, ICMS as sent, IPI 53 to 49, PIS/COFINS
-- 01 to 50), and a freight category whose CT-e service "FRETE" becomes material 25001, whose
-- carriers may take interstate CFOPs inside GO.
INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao,
    atualiza_estoque_entrada, id_modelo_documento_efd, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
    utiliza_permissao_usuario, credito_ciap, estoque, credita_icms, credita_ipi, relacionar_documentos,
    permitir_transp_interestadual) VALUES
  (110001, 'COMPRA POR XML (MAPEAMENTO)', 'S', 55, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0),
  (110002, 'FRETE POR CT-E XML', 'N', 100057, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1);
INSERT INTO kovra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,
    codigo_material_fornecedor, descricao, codigo_unidade_medida) VALUES
  (110001, 100001, 101, '1001', 'DIANTEIRO BOVINO', 'KG'),
  (110002, 100001, 102, '1002', 'TRASEIRO BOVINO', 'KG');
INSERT INTO kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES
  (101, 'KG', 1, 1), (102, 'KG', 1, 1), (25001, 'UN', 1, 1);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, quantidade, ativo) VALUES (25001, 91001, 0, 1);
INSERT INTO kovra_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
    codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES
  (110001, 110001, '6101', '2102'), (110002, 110001, '6102', '2102'), (110003, 110001, '5101', '1102'),
  (110004, 110002, '6353', '2102'), (110005, 110002, '5353', '1102');
INSERT INTO kovra_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de,
    codigo_st_para) VALUES
  (110001, 110001, '000', '000'), (110002, 110001, '060', '060');
INSERT INTO kovra_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada,
    codigo_situacao_ipi_de, codigo_situacao_ipi_para) VALUES
  (110001, 110001, '053', '49'), (110002, 110001, '000', '49'), (110003, 110002, '000', '49');
INSERT INTO kovra_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada,
    codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) VALUES
  (110001, 110001, '01', '50');
INSERT INTO kovra_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
    material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
    cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES
  (110001, 110002, 'FRETE', 25001, 'UN', '090', 0, '49', 0, '70', 0, 0);
INSERT INTO kovra_mat.categoria_excecao_uf_cfop (uf, sequencial_categoria_entrada) VALUES ('GO', 110002);
INSERT INTO kovra_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES
  ('101', 'Cancelamento de NF-e homologado'), ('110', 'Uso Denegado');
-- Freight bought from São Paulo carriers under automatic entry taxes: CFOP 2102, ICMS 090 without
-- credit, IPI 49, PIS/COFINS 70.
INSERT INTO kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, credita_icms,
    credita_icms_st, credita_diferencial_aliquota, usuario_criacao, data_criacao) VALUES
  (110005, 110002, 'SP', 'GO', date '2020-01-01', 2102, '090', 0, 0, 0, 0, 'KOVRA', date '2020-01-01');
INSERT INTO kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial,
    codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES
  (110012, 110002, date '2020-01-01', '49', 0, 0, 0, 'KOVRA', date '2020-01-01');
INSERT INTO kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    data_inicial, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credita_pis, credita_cofins,
    usuario_criacao, data_criacao) VALUES
  (110023, 110002, date '2020-01-01', '70', 0, 0, 0, 0, 'KOVRA', date '2020-01-01');
-- The carriers' freight bought under the automatic entry taxes (CFOP 2353) takes the PIS/COFINS
-- credit of a service used as input, which the closing of its incoming invoice checks; and the
-- carrier's supplier carries its entity's CNPJ, the one its CT-e are keyed with.
INSERT INTO kovra_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  (3, 'Aquisição de serviços utilizados como insumo') ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (3, 2353);
INSERT INTO kovra_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (101, 2353);
UPDATE kovra_mat.fornecedor SET cgc = '52.147.896/0001-30' WHERE codigo_fornecedor = 100002;
-- its freight note 9810 and the CT-e behind it keyed with that CNPJ too
UPDATE kovra_ven.transportadora SET cgc = '52.147.896/0001-30' WHERE sequencial_transportadora = 102501;
UPDATE kovra_fis.cte SET chave_acesso = kovra.chave_com_digito(substr(chave_acesso, 1, 6) || '52147896000130' ||
    substr(chave_acesso, 21, 23)) WHERE id_cte = 102501;
UPDATE kovra_mat.nota_entrada SET chave_acesso_nfe = (SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 102501)
 WHERE sequencial_nota_entrada = 102502;
-- The freight category the Multi CTe imports take is one of services: the CT-e's value is the
-- invoice's service value, which the header's totals add up again when the invoice is closed.
UPDATE kovra_mat.categoria_nota_entrada SET servicos = 1 WHERE categoria = 100004;
