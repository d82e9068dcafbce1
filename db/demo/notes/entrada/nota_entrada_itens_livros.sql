-- A note whose items the tax books split: one exempt of ICMS and IPI with a PIS/COFINS credit
-- bound to untaxed internal-market revenue, one of other ICMS and IPI with an export credit.
INSERT INTO kovra_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao,
    tributado_aliquota_zero, operacao, permite_pessoa_fisica) VALUES
  ('51', 'Operação com direito a crédito - receita não tributada no mercado interno', 1, 0, 'E', 0)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
  (201, 'Crédito vinculado à receita não tributada no mercado interno'),
  (301, 'Crédito vinculado à receita de exportação');
INSERT INTO kovra_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (201, 1102), (301, 1102);

INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (102150, 1, 6120, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 700.00, 700.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_unitario, valor_unitario_item, valor_total,
    valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
    aliquota_desoneracao, valor_desoneracao, base_calculo_icms_st, aliquota_icms_st, valor_icms_st, icms_diferido,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis,
    aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe,
    codigo_base_credito, codigo_tipo_credito, utilizacao) VALUES
  -- exempt; its credit goes to the untaxed revenue
  (102150, 102150, 101, 91001, 40, 40, 40, 'KG', 10, 10, 400, 400, 1102, '040', 0, 0, 0, 0, 0, 0, 0, 0, 0,
   '02', '51', '51', 1.65, 7.6, 400, 400, 6.60, 30.40, 1, 201, 'C'),
  -- other ICMS and IPI; its credit goes to exports
  (102151, 102150, 103, 91001, 15, 15, 15, 'KG', 20, 20, 300, 300, 1102, '090', 0, 0, 0, 0, 0, 0, 0, 0, 0,
   '49', '50', '50', 1.65, 7.6, 300, 300, 4.95, 22.80, 1, 301, 'C');
SELECT kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(102150);
DELETE FROM kovra_mat.pkg_nota_entrada_chamada WHERE rotina = 'GERA_TRIBUTACAO_ITEM' AND argumento = 102150;
