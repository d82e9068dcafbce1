-- Load list 29200 of the branch (company 2, document manager): two sales in typing whose
-- NF-e the manager sends, resolves and shows through the emission cycle.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, id_pesagem, sequencial_romaneio_mestre)
VALUES (29200, 2, trunc(oracle.sysdate()), NULL, NULL);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, sequencial_transportadora, modalidade_frete, quantidade_volumes,
    especie_volumes, peso_liquido, peso_bruto, informacoes_complementares, id_modelo_documento_efd, forma_pgto_sefaz) VALUES
  (29200, 2, '55', 1, 29200, 'D', 1, 1, 'S', 29200, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 800.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, '90'),
  (29201, 2, '55', 1, 29201, 'D', 1, 1, 'S', 29201, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 300.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, '90');
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal IN (29200, 29201);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, situacao, valor_total) VALUES
  (29200, 2, 29200, '1', trunc(oracle.sysdate()), 1002, 29200, 29200, 'G', 800.00),
  (29201, 2, 29201, '1', trunc(oracle.sysdate()), 1002, 29201, 29200, 'G', 300.00);
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
    cfop, unidade, quantidade, valor_unitario, valor_total, pedido_cliente, item_pedido_cliente, cst_icms, modalidade_bc,
    base_icms, aliquota_icms, valor_icms, cst_pis, aliquota_pis, valor_pis, cst_cofins, aliquota_cofins, valor_cofins) VALUES
  (2920001, 29200, 1, '1004', 'ALCATRA BOVINA RESFRIADA', '02013000', '6101', 'KG', 40.0000, 20.0000000000, 800.00,
   NULL, NULL, '041', NULL, NULL, NULL, NULL, '07', NULL, NULL, '07', NULL, NULL),
  (2920101, 29201, 1, '1003', 'PICANHA BOVINA RESFRIADA', '02013000', '6101', 'KG', 15.0000, 20.0000000000, 300.00,
   NULL, NULL, '041', NULL, NULL, NULL, NULL, '07', NULL, NULL, '07', NULL, NULL);
-- Dated today with its invoiced order, so the invoicing screen lists it under "Faturados" and
-- its "&eDoc" opens the document manager on it.
UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) WHERE sequencial_romaneio = 29200;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 29200, 'sequencial_romaneio', 29200, 'situacao', 'F'))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 27300;
UPDATE kovra_mat.nota_saida SET sequencial_pedido = 29200 WHERE sequencial_nota_saida IN (29200, 29201);
