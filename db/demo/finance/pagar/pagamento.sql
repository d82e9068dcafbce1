-- Load list 32100 of the branch (company 2, document manager): two sales in typing, one to a
-- customer whose credit Supplier Pay analyses (its order holds the service's transaction),
-- one of an order paid by card through the checkout (charge species "CT", integration 1).
INSERT INTO kovra_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda)
VALUES (32100, 'SUPPLIER PAY', 0);
INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, uf, cidade, endereco, numero, bairro, cep,
    forma_analise_credito, id_tipo_analise_credito, cgc, tipo_pessoa)
VALUES (32100, 'DISTRIBUIDORA PANTANAL CARNES LTDA', 'MT', 'CUIABA', 'AV. HISTORIADOR RUBENS DE MENDONCA', '3200',
        'BOSQUE DA SAUDE', '78050000', 2, 32100, '45997418000153', 'J');
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api)
VALUES (32100, 'CARTAO CHECKOUT CIELO', 'CT', 1);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, id_pesagem, sequencial_romaneio_mestre)
VALUES (32100, 2, trunc(oracle.sysdate()), NULL, NULL);
UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) WHERE sequencial_romaneio = 32100;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, modalidade_frete, id_modelo_documento_efd, forma_pgto_sefaz, especie) VALUES
  (32100, 2, '55', 1, 32100, 'D', 1, 1, 'S', 32100, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 600.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, 9, 55, '90', 'NFE'),
  (32101, 2, '55', 1, 32101, 'D', 1, 1, 'S', 32101, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 450.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, 9, 55, '03', 'NFE');
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal IN (32100, 32101);
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 32100, 'sequencial_romaneio', 32100, 'situacao', 'F', 'numero_pedido', 32100,
                       'codigo_cliente', 32100, 'supplier_codigo_transacao', 'SP-32100-0001'))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 27300;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 32101, 'sequencial_romaneio', 32100, 'situacao', 'F', 'numero_pedido', 32101,
                       'id_especie_cobranca', 32100))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 27300;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, sequencial_pedido, situacao, valor_total, especie) VALUES
  (32100, 2, 32100, '1', trunc(oracle.sysdate()), 32100, 32100, 32100, 32100, 'G', 600.00, 'NFE'),
  (32101, 2, 32101, '1', trunc(oracle.sysdate()), 1002, 32101, 32100, 32101, 'G', 450.00, 'NFE');
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
    cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, cst_pis, cst_cofins) VALUES
  (3210001, 32100, 1, '1004', 'ALCATRA BOVINA RESFRIADA', '02013000', '6101', 'KG', 30.0000, 20.0000000000, 600.00,
   '041', '07', '07'),
  (3210101, 32101, 1, '1003', 'PICANHA BOVINA RESFRIADA', '02013000', '6101', 'KG', 22.5000, 20.0000000000, 450.00,
   '041', '07', '07');
