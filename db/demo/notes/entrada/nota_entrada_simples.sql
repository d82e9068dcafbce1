-- A Simples Nacional supplier (120000-120999): a small slaughterhouse of São Paulo, a
-- manufacturer, and its open purchase of company 1 in category 100001, entered three months ago
-- like the item screen's other notes. Under automatic entry taxes the supplier's regime picks
-- the category's rule for a Simples Nacional manufacturer from SP (110002: CFOP 2102, ICMS 090,
-- no rate and no credit) where any other supplier of the state gets 110003 (000 at 12 %, DIFAL
-- against the internal 17 %). Its one item was entered under that rule.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa, cep,
    tipo_pessoa, simples_nacional) VALUES
  (120001, 120001, 'FRIGORIFICO PAULISTINHA ME', 'PAULISTINHA', '12.012.012/0001-15', 'SP', 1, '13560-000', 'J', 1);
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao,
    natureza_estabelecimento) VALUES
  (120002, 120001, 'FRIGORIFICO PAULISTINHA ME', '12.012.012/0001-15', 'SP', 'A', 2);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (120007, 1, 12007, '1', 'NF', 120002, 100001, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0,
   100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms,
    base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
    aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, codigo_base_credito,
    codigo_tipo_credito, utilizacao, id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins,
    credita_icms, credita_ipi, credita_pis, credita_cofins)
  VALUES
  (120007, 120007, 101, 91001, 100, 100, 100, 'KG', 'KG', 9.075, 10, 1000, 1000, 2102, '090', 0, 1000, 0, '03', '50',
   '50', 1.65, 7.6, 1000, 1000, 16.50, 76.00, 1, 101, 'C', 110002, 110011, 110021, 0, 0, 1, 1);
SELECT kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(120007);
DELETE FROM kovra_mat.pkg_nota_entrada_chamada WHERE rotina = 'GERA_TRIBUTACAO_ITEM' AND argumento BETWEEN 120000 AND 120999;

-- Company 58's own warehouse, which keeps the yerba its installation of country 5860 receives
-- (its IVA tab shows only there: the installation's codigo_pais_empresa).
INSERT INTO kovra_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
  (120058, 'DEPOSITO CHACO', 58);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (120001, 120058, 1);
