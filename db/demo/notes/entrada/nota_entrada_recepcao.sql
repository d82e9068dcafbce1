-- An incoming invoice with a composite material (rows 103306-103309): note 93306 of
-- supplier 102500, 30 kg in 10 boxes of the offal kit 103306, made of two livers (103307)
-- and a heart (103308). Its reception counted chilled livers (103309, standing for the
-- liver) by product, 2 boxes of 20.000 kg, and the heart as a material, 9.500 kg; half a
-- heart was entered by an adjustment.
INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, ativa, devolucao, frete, atualiza_estoque_entrada,
    contrato_despesa, sequencial_especie_titulo, obrigatorio_titulo_pagar, possui_recepcao_fisica) VALUES
  (103306, 'COMPRA COM RECEPÇÃO FÍSICA', 1, 0, 0, 0, 0, 13001, 0, 1);
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao) VALUES
  (103306, 'KG', 'KIT MIÚDOS BOVINOS'), (103307, 'KG', 'FÍGADO BOVINO'), (103308, 'KG', 'CORAÇÃO BOVINO');
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida) VALUES
  (103306, '103306', 'KIT MIÚDOS BOVINOS', 103306, 'KG'), (103307, '103307', 'FÍGADO BOVINO', 103307, 'KG'),
  (103308, '103308', 'CORAÇÃO BOVINO', 103308, 'KG'), (103309, '103309', 'FÍGADO BOVINO RESFRIADO', 103307, 'KG');
INSERT INTO kovra_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES
  (103306, 103307, 2), (103306, 103308, 1);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (103306, 1, 93306, '1', 'NF', 102500, 103306, current_date - 91, current_date - 90, 450.00, 450.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_unitario, valor_unitario_item, valor_total,
    valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, codigo_base_credito,
    codigo_tipo_credito, utilizacao) VALUES
  (103306, 103306, 103306, 91001, 30, 10, 30, 'KG', 15.00, 15.00, 450.00, 450.00, 1102, '090', 0, 0, 0, '03', '70', '70', 0, 0, 'C');
INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    id_entidade, data_recepcao)
  SELECT 103306, 1, 93306, '1', 102500, f.id_entidade, current_date - 90 FROM kovra_mat.fornecedor f
   WHERE f.codigo_fornecedor = 102500;
INSERT INTO kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
    sequencial_produto_origem, quantidade, peso) VALUES
  (103306, 103306, 103309, 103307, 1, 10.250), (103307, 103306, 103309, 103307, 1, 9.750);
INSERT INTO kovra_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material,
    quantidade, peso) VALUES (103306, 103306, 103308, 1, 9.500);
INSERT INTO kovra_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, sequencial_nota_entrada,
    codigo_material, quantidade, operacao, sequencial_item_entrada) VALUES (103306, 103306, 103308, 0.5, 'E', 103306);
-- The supplier's closed complement of note 93306 (note 93307: one more box of liver, 1.500 kg)
-- and a quarter of a liver taken out by an adjustment.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete, nota_complemento,
    serie_complemento) VALUES
  (103307, 1, 93307, '1', 'NF', 102500, 103306, current_date - 89, current_date - 89, 22.50, 22.50, 'F', 'M', 1, 0,
   100001, 'S', 'C', 93306, '1');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, quantidade_caixa, unidade_entrada, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms,
    base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
    codigo_base_credito, codigo_tipo_credito, utilizacao) VALUES
  (103307, 103307, 103307, 91001, 1.5, 1, 1.5, 1, 'KG', 15.00, 15.00, 22.50, 22.50, 1102, '090', 0, 0, 0, '03', '70',
   '70', 0, 0, 'C');
INSERT INTO kovra_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, sequencial_nota_entrada,
    codigo_material, quantidade, operacao, sequencial_item_entrada) VALUES (103307, 103306, 103307, 0.25, 'S', 103306);
