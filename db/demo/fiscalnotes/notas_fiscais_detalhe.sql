-- The note editor's notes (82000-82999), of company 2 (which sends no NF-e of its own, so
-- its tax rows may be typed), being issued today: an invoiced note with an item weighed in
-- batches and a discount, a stand-alone note of two items, a cattle return whose animals
-- pair with the return's stand-alone items, and a material return; the categories of a
-- complement, of a fiscal coupon and of referenced documents, and a fiscal-coupon printer.

UPDATE kovra_rh.funcionario SET alterar_valor_nota = 1 WHERE username = 'FATURISTA';

INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, nota_complemento,
    cupom_fiscal_referenciado, informar_ref_nfe, nota_transferencia_icms, gera_estorno_deb_ind_devolucao) VALUES
  (82001, 'COMPLEMENTO DE ICMS', 1, 1, 0, 0, 0, 0),
  (82002, 'VENDA COM CUPOM FISCAL', 1, 0, 1, 0, 0, 0),
  (82003, 'VENDA COM DOCUMENTOS REFERENCIADOS', 1, 0, 0, 1, 0, 0),
  (82004, 'VENDA INTERESTADUAL COM BENEFICIO FISCAL', 1, 0, 0, 0, 0, 0);
INSERT INTO kovra_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa, modelo, numero_serie) VALUES
  (82001, '001', 'CAIXA LOJA DA FABRICA', 2, 'ECF-IF', 'BE0909SC00000082001');

-- A fuel distributor whose court order takes the ICMS out of its PIS/COFINS bases.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, natureza_estabelecimento,
    liminar_excluir_icms_base_pis)
VALUES (82001, 'DISTRIBUIDORA DE COMBUSTIVEIS CERRADO LTDA', '82.001.000/0001-70', 'GO', 1, 1);

WITH d AS (SELECT trunc(oracle.sysdate()) hoje)
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,
    data_saida, codigo_cliente, codigo_fornecedor, id_nota_fiscal, situacao, origem, valor_total, total_produtos,
    codigo_indice, uf, tipo_frete, usuario_criacao, data_criacao, chave_acesso_nfe, observacoes_corpo, aliquota_frete,
    prorrogacao_vencimento, valor_ipi)
SELECT n.seq, 2, n.numero, '1', 'NFE', d.hoje, d.hoje, n.cliente, n.fornecedor, n.seq, 'G', n.origem, n.valor, n.valor,
       34300, n.uf, 'C', 'FATURISTA', d.hoje + 8.0/24, n.chave, n.obs, 0, 0, 0
  FROM d, (VALUES
    (82001, 8201, 22001, NULL::numeric, 'F', 1110.00, 'GO', '51261211222333000262550010000820011000820010', 'Carga da câmara 2'),
    (82002, 8202, 22003, NULL, 'M', 180.00, 'GO', '51261211222333000262550010000820021000820025', NULL),
    (82003, 8203, NULL, 80001, 'M', 25000.00, 'GO', '51261211222333000262550010000820031000820030', NULL),
    (82004, 8204, NULL, 80001, 'M', 120.00, 'GO', '51261211222333000262550010000820041000820046', NULL),
    (82005, 8205, NULL, 82001, 'M', 19250.00, 'GO', '51261211222333000262550010000820051000820051', NULL),
    (82006, 8206, 1002, NULL, 'F', 500.00, 'GO', '51261211222333000262550010000820061000820067', NULL)
  ) n(seq, numero, cliente, fornecedor, origem, valor, uf, chave, obs);
UPDATE kovra_mat.nota_saida SET sequencial_categoria_pedido = 82004 WHERE sequencial_nota_saida = 82006;

INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, sequencial_nota_saida, data_emissao, id_modelo_documento_efd, emitente, valor_total,
    usuario_criacao, data_criacao)
SELECT ns.sequencial_nota_saida, 2, '55', 1, ns.nota_saida, ns.chave_acesso_nfe, 'D', 1, ns.sequencial_nota_saida,
       ns.data_emissao, 55, 0, ns.valor_total, 'FATURISTA', ns.data_criacao
  FROM kovra_mat.nota_saida ns WHERE ns.sequencial_nota_saida BETWEEN 82001 AND 82006;

-- The invoiced note: a forequarter weighed in two batches (10.000 and 15.500 kg) and a box
-- of picanha by unit; its Suframa discount; its taxes as the invoicing run wrote them.
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
    peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, codigo_natureza_operacao, tipo_unidade_medida,
    base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, aliquota_icms, codigo_ncm, codigo_unidade_medida) VALUES
  (82001, 82001, 1, 25.5, 25.5, 20.00, 510.00, '000', '6101', 6101, 'P', 510.00, 12, 61.20, 12, '02012090', 'KG'),
  (82002, 82001, 3, 4, 20, 150.00, 600.00, '000', '6101', 6101, 'U', 600.00, 12, 72.00, 12, '02013000', 'KG');
INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso,
    numero_caixa) VALUES
  (82001, 82001, 'L82001', 10.000, 'CX1'), (82002, 82001, 'L82002', 15.500, 'CX2');
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo) VALUES
  (82001, 82001, 12.50, 'SF');
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao,
    codigo_tipo_imposto, imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, origem) VALUES
  (82001, 82001, 6101, 1, 'ICMS', 1, 1110.00, 12, 133.20, 'R');

-- The stand-alone note: a service and a product.
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade,
    descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_unidade_medida, codigo_situacao_tributaria,
    aliquota_icms_nfe, icms, base_calculo_icms, valor_icms_nfe, codigo_ncm, tipo) VALUES
  (82001, 82002, 1, 'DESOSSA SOB ENCOMENDA', 80.00, 80.00, 6101, 'UN', '000', 12, 12, 80.00, 9.60, '02013000', 'S'),
  (82002, 82002, 10, 'SEBO BOVINO INDUSTRIAL', 10.00, 100.00, 6101, 'KG', '000', 12, 12, 100.00, 12.00, '02012090', 'M');

-- The cattle return: ten steers of the purchase invoice 80001, paired by description with
-- the return note's stand-alone item.
INSERT INTO kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) VALUES
  (82003, 82003, 80001), (82004, 82004, 80001);
INSERT INTO kovra_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, id_nota_devolucao, sequencial_nota_entrada)
VALUES (82003, 82003, 80001), (82004, 82004, 80001);
INSERT INTO kovra_pec.item_nota_devolucao (id_item_nota_devolucao, id_entrada_nota_devolucao, descricao,
    codigo_unidade_medida, quantidade, valor_unitario, valor_total, situacao_tributaria_icms, situacao_tributaria_ipi)
VALUES (82001, 82003, 'BOI GORDO PARA ABATE', 'UN', 10, 2500.00, 25000.00, '040', '53');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade,
    descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_unidade_medida, codigo_situacao_tributaria,
    situacao_tributaria_ipi, tipo) VALUES
  (82003, 82003, 10, 'BOI GORDO PARA ABATE', 2500.00, 25000.00, 6101, 'UN', '040', '53', 'M');

-- The material return: five kilos of forequarter sent back.
INSERT INTO kovra_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material, quantidade,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, sequencial_nota_entrada,
    codigo_unidade_digitada, quantidade_digitada, codigo_ncm, aliquota_icms, base_calculo_icms, valor_icms) VALUES
  (82001, 82004, 101, 5, 24.00, 120.00, 6101, '000', 80001, 'KG', 5, '02012090', 12, 120.00, 14.40);

-- The interstate sale of goods bought for resale, which an invoiced item may be moved to.
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop) VALUES
  (6102, 'S', 'VENDA DE MERCADORIA ADQUIRIDA - FORA DO ESTADO', '6102');

-- The revenue natures the untaxed PIS/COFINS situations ask an item for: beef at rate zero
-- (06) and exempt sales (07).
INSERT INTO kovra_fis.natureza_receita_pis_cofins (id_natureza_receita_pis_cofins, codigo_situacao_pis_cofins,
    codigo_natureza_receita, descricao) VALUES
  (82001, '06', '121', 'Carnes bovinas frescas, refrigeradas ou congeladas'),
  (82002, '06', '122', 'Miudezas comestíveis de animais da espécie bovina'),
  (82003, '07', '201', 'Venda de sêmen e embriões de bovinos');

-- The diesel return to the distributor: 3500 of the 4000 litres bought on its invoice 7705,
-- under each single-phase situation at the current 1.0635 a litre (15: the 14 % blend
-- retained; 61: 500 litres retained before).
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada)
VALUES (82005, 2, 7705, '1', 82001, trunc(oracle.sysdate()) - 10, trunc(oracle.sysdate()) - 10);
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
VALUES (82005, 82005, 201, 4000);
INSERT INTO kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) VALUES (82005, 82005, 82001);
INSERT INTO kovra_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, id_nota_devolucao, sequencial_nota_entrada)
VALUES (82005, 82005, 82005);
INSERT INTO kovra_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material, quantidade,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, sequencial_nota_entrada,
    codigo_unidade_digitada, quantidade_digitada, codigo_ncm, aliquota_icms, base_calculo_icms, valor_icms,
    qbcmonoreten, adremicmsreten, vicmsmonoreten, qbcmonoret, adremicmsret, vicmsmonoret, vicmsmonoop,
    percentual_indice_mistura, motredadrem) VALUES
  (82002, 82005, 201, 1000, 5.50, 5500.00, 6101, '002', 82005, 'L', 1000, '27101921', 1.0635, 1000, 1063.50,
   0, 0, 0, 0, 0, 0, 0, 0, 9),
  (82003, 82005, 201, 1000, 5.50, 5500.00, 6101, '015', 82005, 'L', 1000, '27101921', 1.0635, 860, 914.61,
   140, 1.0635, 148.89, 0, 0, 0, 0, 14, 9),
  (82004, 82005, 201, 1000, 5.50, 5500.00, 6101, '053', 82005, 'L', 1000, '27101921', 1.0635, 1000, 1063.50,
   0, 0, 0, 0, 0, 0, 1063.50, 0, 9),
  (82005, 82005, 201, 500, 5.50, 2750.00, 6101, '061', 82005, 'L', 500, '27101921', 0, 0, 0,
   0, 0, 0, 500, 1.0635, 531.75, 0, 0, 9);

-- The interstate sale of picanha under category 82004, and the beef's ICMS group line for it in
-- the Centre-West: 12 %, a third deferred where the situation defers, 41.67 % of reduction
-- under SEFAZ resolution 33, the single-base DIFAL at the destination's 17 % for a final
-- consumer, and the relief of 10 % of the resolution, which the branch holds for exempt sales.
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
    peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, codigo_natureza_operacao, tipo_unidade_medida,
    base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, aliquota_icms, codigo_ncm, codigo_unidade_medida,
    possui_resolucao_icms_sefaz) VALUES
  (82003, 82006, 3, 10, 10, 50.00, 500.00, '000', '6101', 6101, 'P', 500.00, 12, 60.00, 12, '02013000', 'KG', 1);
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,
    aliquota_icms, aliquota_reducao, icms_diferido, destino, sequencial_categoria_pedido, codigo_natureza_operacao,
    forma_difal_consumidor_final, aliquota_interna_dest_difal) VALUES
  (82101, 1, '000', '6101', 12, 41.67, 33.33, 'CO', 82004, 6101, 'U', 17);
INSERT INTO kovra_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms,
    beneficio_fiscal, possui_resolucao_sefaz_33, aliquota_beneficio_fiscal, reducao_beneficio_fiscal, codigo_ajuste)
VALUES (82101, 82101, 'ID', 1, 10, 0, 'MT820001');
INSERT INTO kovra_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
VALUES (2, '040', 'MT820001');
UPDATE kovra_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 2;

-- The group's plant abroad is registered under the soap-making line ("SOAP"), whose invoiced
-- notes read their items as a plant's do: note 8207 sells two boxes of ribs, each weighed as
-- a batch (14.500 and 15.500 kg).
UPDATE kovra_fis.empresa SET ramo_atividade = 'SOAP' WHERE codigo_empresa = 58;
WITH d AS (SELECT trunc(oracle.sysdate()) hoje)
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,
    data_saida, codigo_cliente, id_nota_fiscal, situacao, origem, valor_total, total_produtos, codigo_indice, uf,
    tipo_frete, usuario_criacao, data_criacao, chave_acesso_nfe, aliquota_frete, prorrogacao_vencimento, valor_ipi)
SELECT 82007, 58, 8207, '1', 'NFE', d.hoje, d.hoje, 22003, 82007, 'G', 'F', 600.00, 600.00, 34300, 'GO', 'C',
       'FATURISTA', d.hoje + 8.0/24, '51261200000000000000550010000082071000820076', 0, 0, 0
  FROM d;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, sequencial_nota_saida, data_emissao, id_modelo_documento_efd, emitente, valor_total, usuario_criacao,
    data_criacao)
SELECT ns.sequencial_nota_saida, 58, '55', 1, ns.nota_saida, ns.chave_acesso_nfe, 'D', 1, ns.sequencial_nota_saida,
       ns.data_emissao, 55, 0,
       ns.valor_total, 'FATURISTA', ns.data_criacao
  FROM kovra_mat.nota_saida ns WHERE ns.sequencial_nota_saida = 82007;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
    peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, codigo_natureza_operacao, tipo_unidade_medida,
    base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, aliquota_icms, codigo_ncm, codigo_unidade_medida) VALUES
  (82004, 82007, 5, 2, 30, 300.00, 600.00, '000', '6101', 6101, 'U', 600.00, 12, 72.00, 12, '02012090', 'KG');
INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso,
    numero_caixa) VALUES
  (82003, 82004, 'S82003', 14.500, 'CX1'), (82004, 82004, 'S82004', 15.500, 'CX2');
