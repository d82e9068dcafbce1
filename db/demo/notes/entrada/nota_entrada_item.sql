-- The goods purchases move stock: their items are counted and priced on the item screen.
UPDATE kovra_mat.categoria_nota_entrada SET estoque = 1 WHERE categoria IN (100001, 100002, 102001);
-- Purchases from other states take the same PIS/COFINS credit as those within the state.
INSERT INTO kovra_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
  SELECT 1, 2102 WHERE EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao WHERE codigo_natureza_operacao = 2102);
INSERT INTO kovra_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
  SELECT 101, 2102 WHERE EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao WHERE codigo_natureza_operacao = 2102);

-- Two notes of the item screen's taxes, entered three months ago like the tax-case notes: a
-- biodiesel purchase under monophasic ICMS 015 (blend 12 %, ad rem 1.2000, retention
-- 1.3456) and a purchase from São Paulo under CFOP 2102 with its DIFAL (origin 12, internal
-- 18: base 1,000.00, value 60.00, "DIF (+)").
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (120001, 1, 12001, '1', 'NF', 82001, 102001, current_date - 91, current_date - 90, 4000.00, 4000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (120002, 1, 12002, '1', 'NF', 102500, 102001, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms,
    base_calculo_icms, valor_icms_nfe, percentual_indice_mistura, qbcmonoreten, adremicmsreten, vicmsmonoreten,
    aliquota_icms_interno, aliquota_estado_origem, diferencial_aliquota, base_diferencial_aliquota,
    valor_diferencial_aliquota, credita_diferencial_aliquota, forma_calculo_difal, situacao_tributaria_ipi,
    situacao_tributaria_pis, situacao_tributaria_cofins, codigo_base_credito, codigo_tipo_credito, utilizacao) VALUES
  (120001, 120001, 91101, 91001, 1000, 1000, 1000, 'L', 'L', 4, 4, 4000, 4000, 1102, '015', 1.2, 880, 1056, 12, 120,
   1.3456, 161.47, 0, 0, 0, 0, 0, 0, NULL, '03', '70', '70', 0, 0, 'C'),
  (120002, 120002, 101, 91001, 100, 100, 100, 'KG', 'KG', 10.6, 10, 1000, 1000, 2102, '000', 12, 1000, 120, 0, 0, 0, 0,
   18, 12, 6, 1000, 60, 1, 'U', '03', '70', '70', 1, 101, 'C');
SELECT kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(n) FROM generate_series(120001, 120002) n;
DELETE FROM kovra_mat.pkg_nota_entrada_chamada WHERE rotina = 'GERA_TRIBUTACAO_ITEM' AND argumento BETWEEN 120000 AND 120999;

-- The PIS/COFINS rates situation 50 proposes (non-cumulative, cumulative) and the credit the
-- observations of CFOP 1102 give them; the adjustment code of a relieved ICMS in Goiás for the
-- fiscal-books purchases; the box of 12 kilos picanha comes in.
UPDATE kovra_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6,
    aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3 WHERE codigo_situacao_pis_cofins = '50';
INSERT INTO kovra_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
    codigo_tipo_tributacao, codigo_empresa, observacao, aliquota) VALUES
  (120001, 1102, 3, 1, NULL, 'Crédito de PIS sobre compras para industrialização', 1.65),
  (120002, 1102, 4, 1, NULL, 'Crédito de COFINS sobre compras para industrialização', 7.6);
INSERT INTO kovra_mat.categoria_ajustes_efd (uf, finalidade, sequencial_categoria_entrada, codigo_ajuste) VALUES
  ('GO', 'ID', 102001, 'GO40000029');
INSERT INTO kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (103, 'CX', 12);

-- A small supplier's note (its partner is Serra Azul's, as the group's other suppliers'), a
-- CT-e from São Paulo that owes DIFAL (its DIFAL tab shows on a CFOP of the state), and the
-- yerba a country-5860 installation receives with its IVA parameters (CFOP 1102, "Rubro" 000,
-- "Inciso" a, "Casilla" 10, 10 %).
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (120001, 5, 'CHARQUEADA PAMPA ME', '11.222.333/0001-81', 'GO', 'A');
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material, situacao,
    codigo_almoxarifado, iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota) VALUES
  (120001, 'KG', 'ERVA MATE 1KG', 'M', 'D', 91001, 1102, '000', 'a', '10', 10);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (120001, 91001, 1);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (120003, 1, 12003, '1', 'NF', 120001, 102001, current_date - 91, current_date - 90, 500.00, 500.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (120004, 1, 12004, '1', 'CTE', 102500, 100004, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100057, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms,
    base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
    codigo_base_credito, codigo_tipo_credito, utilizacao) VALUES
  (120003, 120003, 103, 91001, 10, 10, 10, 'KG', 'KG', 50, 50, 500, 500, 1102, '040', 0, 0, 0, '03', '70', '70', 1, 101, 'C'),
  (120004, 120004, 101, 91001, 1, 1, 1, 'KG', 'KG', 1000, 1000, 1000, 1000, 1102, '000', 12, 1000, 120, '03', '70', '70', 1, 101, 'C');
SELECT kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(n) FROM generate_series(120003, 120004) n;
DELETE FROM kovra_mat.pkg_nota_entrada_chamada WHERE rotina = 'GERA_TRIBUTACAO_ITEM' AND argumento BETWEEN 120000 AND 120999;

-- Goods stored at Serra Azul's warehouse come back: its entry category records the outbound
-- storage shipment each item returns against, and shipment 12005 (authorised, of an order
-- category for storage, to Serra Azul as a customer) carried the forequarter.
CREATE TEMP TABLE categoria_retorno AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 102001;
UPDATE categoria_retorno SET categoria = 120005, descricao = 'RETORNO DE ARMAZENAGEM', realizar_apontamento_ret_rem = 1;
DO $$
DECLARE colunas text;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ') INTO colunas FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_retorno', colunas, colunas);
END $$;
DROP TABLE categoria_retorno;
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, remessa_armazenagem) VALUES
  (120005, 'REMESSA PARA ARMAZENAGEM', 1, 1);
INSERT INTO kovra_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES
  (120005, 5, 'AGROPECUARIA SERRA AZUL LTDA', 'GO');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, data_saida,
    codigo_cliente, situacao, sequencial_categoria_pedido) VALUES
  (120005, 1, 12005, '1', current_date - 120, current_date - 120, 120005, 'I', 120005);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso)
  VALUES (120005, 120005, 1, 100, 100);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (120005, 1, 12015, '1', 'NF', 100001, 120005, current_date - 91, current_date - 90, 0, 0, 'A', 'M', 1, 0, 100001, 'N', 'C');

-- A purchase already closed: its item opens read-only. (Both entered three months ago, like the
-- other notes of the item screen: the browser shows them from an earlier start date.)
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (120006, 1, 12016, '1', 'NF', 100001, 102001, current_date - 91, current_date - 90, 800.00, 800.00, 'F', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms,
    base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
    codigo_base_credito, codigo_tipo_credito, utilizacao) VALUES
  (120006, 120006, 101, 91001, 80, 80, 80, 'KG', 'KG', 8.8, 10, 800, 800, 1102, '000', 12, 800, 96, '03', '70', '70', 1, 101, 'C');
SELECT kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(120006);
DELETE FROM kovra_mat.pkg_nota_entrada_chamada WHERE rotina = 'GERA_TRIBUTACAO_ITEM' AND argumento BETWEEN 120000 AND 120999;
