-- Incoming invoices of each tax case, one item each, in company 1's central warehouse: taxed
-- ICMS, a relieved one, ST with credit and without, a deferral, PIS/COFINS at rate zero and
-- an individual supplier's; the inbound IPI and PIS/COFINS situations, the PIS/COFINS credit
-- base and type of CFOP 1102, the other taxes an incoming note takes and an observation.
INSERT INTO kovra_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao,
    tributado_aliquota_zero) VALUES
  ('00', 'E', 'Entrada com recuperação de crédito', 1, 0), ('01', 'E', 'Entrada tributada com alíquota zero', 1, 1),
  ('02', 'E', 'Entrada isenta', 2, 0), ('03', 'E', 'Entrada não-tributada', 3, 0), ('49', 'E', 'Outras entradas', 4, 0)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao,
    tributado_aliquota_zero, operacao, permite_pessoa_fisica) VALUES
  ('50', 'Operação com direito a crédito', 1, 0, 'E', 0),
  ('70', 'Operação de aquisição sem direito a crédito', 2, 0, 'E', 1),
  ('73', 'Operação de aquisição a alíquota zero', 1, 1, 'E', 1)
  ON CONFLICT DO NOTHING;
UPDATE kovra_fis.situacao_tributaria SET substituicao_tributaria = 1 WHERE codigo_situacao_tributaria = '010';
INSERT INTO kovra_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  (0, 'Sem crédito'), (1, 'Aquisição de bens para revenda');
INSERT INTO kovra_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (0, 1102), (1, 1102);
INSERT INTO kovra_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
  (0, 'Sem crédito'), (101, 'Crédito vinculado à receita tributada no mercado interno');
INSERT INTO kovra_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (0, 1102), (101, 1102);
UPDATE kovra_fis.tipo_imposto SET entrada = 1 WHERE codigo_tipo_imposto IN (1, 2, 3, 4, 11);
INSERT INTO kovra_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, retencao_fonte, incluir_dirf,
    tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, base_calculo_cumulativa) VALUES
  (901, 'IRRF RETIDO NA FONTE', 0, 1, 1, 1, 'F', 1.5, 0),
  (902, 'INSS RETIDO', 0, 1, 1, 0, 'V', NULL, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 901), (1, 902) ON CONFLICT DO NOTHING;
INSERT INTO kovra_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
  (102001, 1708, 'Remuneração de serviços profissionais prestados por pessoa jurídica');
INSERT INTO kovra_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (901, 102001);
INSERT INTO kovra_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
    codigo_tipo_tributacao, codigo_empresa, observacao) VALUES
  (102001, 1102, 1, 2, NULL, 'ICMS isento conforme RICMS/GO, anexo IX');
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
  (101, 91001, 1), (102, 91001, 1), (103, 91001, 1), (104, 91001, 0) ON CONFLICT DO NOTHING;

-- Purchases that go to the tax books and carry other taxes: the tax-case notes' category.
CREATE TEMP TABLE categoria_livros AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 100001;
UPDATE categoria_livros SET categoria = 102001, descricao = 'COMPRA DE MERCADORIAS (LIVROS FISCAIS)', livro_fiscal = 1,
    conta_debito = 1;
-- Generated columns take no value: copy the stored ones by name.
DO $$
DECLARE colunas text;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ' ORDER BY ordinal_position) INTO colunas
    FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_livros', colunas, colunas);
END $$;
DROP TABLE categoria_livros;

-- Ana Paula Ferreira, a person of the demo, also sells to the plant as an individual (every
-- entity is rewritten, so that the rows keep the order other screens list them in).
UPDATE kovra_ven.entidade SET tipo_entidade = CASE WHEN id_entidade = 10 THEN 'F' ELSE tipo_entidade END;
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (102001, 10, 'ANA PAULA FERREIRA', '529.982.247-25', 'GO', 'A');

INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (102001, 1, 6101, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (102002, 1, 6102, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (102003, 1, 6103, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 500.00, 560.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (102004, 1, 6104, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 500.00, 500.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (102005, 1, 6105, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 800.00, 800.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (102006, 1, 6106, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 300.00, 300.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (102007, 1, 6107, '1', 'NF', 102001, 102001, current_date - 91, current_date - 90, 250.00, 250.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_unitario, valor_unitario_item, valor_total,
    valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
    aliquota_desoneracao, valor_desoneracao, base_calculo_icms_st, aliquota_icms_st, valor_icms_st, icms_diferido,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis,
    aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe,
    codigo_base_credito, codigo_tipo_credito, utilizacao) VALUES
  -- taxed at 12 %
  (102001, 102001, 101, 91001, 100, 100, 100, 'KG', 10, 10, 1000, 1000, 1102, '000', 12, 1000, 120, 0, 0, 0, 0, 0, 0,
   '03', '50', '50', 1.65, 7.6, 1000, 1000, 16.50, 76.00, 1, 101, 'C'),
  -- relieved: 1000 × 12 % with 33.33 % relief
  (102002, 102002, 101, 91001, 100, 100, 100, 'KG', 10, 10, 1000, 1000, 1102, '020', 12, 666.70, 80.00, 33.33, 40.00,
   0, 0, 0, 0, '03', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- ST with credit
  (102003, 102003, 102, 91001, 50, 50, 50, 'KG', 10, 10, 500, 500, 1102, '010', 12, 500, 60, 0, 0, 600, 18, 48, 0,
   '03', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- ST without credit (charged before)
  (102004, 102004, 102, 91001, 50, 50, 50, 'KG', 10, 10, 500, 500, 1102, '060', 0, 0, 0, 0, 0, 0, 0, 0, 0,
   '03', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- deferred in full
  (102005, 102005, 103, 91001, 40, 40, 40, 'KG', 20, 20, 800, 800, 1102, '051', 12, 800, 0, 0, 0, 0, 0, 0, 100,
   '03', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- PIS/COFINS at rate zero
  (102006, 102006, 103, 91001, 15, 15, 15, 'KG', 20, 20, 300, 300, 1102, '040', 0, 0, 0, 0, 0, 0, 0, 0, 0,
   '03', '73', '73', 0, 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- an individual supplier, no PIS/COFINS credit
  (102007, 102007, 101, 91001, 25, 25, 25, 'KG', 10, 10, 250, 250, 1102, '090', 0, 0, 0, 0, 0, 0, 0, 0, 0,
   '03', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 'C');
SELECT kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(n) FROM generate_series(102001, 102007) n;
-- the demo's lines were built by the package, not asked for by a clerk
DELETE FROM kovra_mat.pkg_nota_entrada_chamada WHERE rotina = 'GERA_TRIBUTACAO_ITEM' AND argumento BETWEEN 102000 AND 102499;
