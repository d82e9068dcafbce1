-- Load list 32500 of company 3 (no NF-e): two notes in typing and one printed, on the
-- stored layout of their category, with items taxed at 5 and 10 percent.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao,
       nome_motorista, numero_container)
VALUES (32500, 3, trunc(oracle.sysdate()), trunc(oracle.sysdate()), trunc(oracle.sysdate()), 'F',
        'JOSE DA SILVA', 'MSCU3250001');
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
       tipo_documento, data_emissao, data_saida_entrada, valor_total, destinatario, id_entidade_dest,
       natureza_operacao, sequencial_romaneio)
SELECT n, 3, '01', 1, n, s, 1, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1650.00,
       'SUPERMERCADO BOA COMPRA LTDA', 1, '5101VENTA DE MERCADERIAS', 32500
  FROM (VALUES (32501, 'D'), (32502, 'D'), (32503, 'A')) v(n, s);
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao,
       ncm, cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, aliquota_icms, base_icms, valor_icms)
SELECT n * 10 + i, n, i, p, d, '02013000', '5101', u, q, vu, vt, '0', a, vt, round(vt * a / 100, 2)
  FROM (VALUES (32501), (32502), (32503)) nn(n),
       (VALUES (1, '101', 'CARNE BOVINA DIANTEIRO', 'KG', 50, 15, 750.00, 5),
               (2, '102', 'CARNE BOVINA TRASEIRO', 'KG', 40, 20, 800.00, 10),
               (3, '301', 'CAIXA PAPELAO', 'UN', 10, 10, 100.00, 0)) it(i, p, d, u, q, vu, vt, a);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,
       codigo_cliente, id_nota_fiscal, situacao, sequencial_categoria_pedido, total_produtos, sequencial_romaneio)
SELECT n, 3, n, '1', trunc(oracle.sysdate()), 1001, n, 'I', 2, 1650.00, 32500
  FROM (VALUES (32501), (32502), (32503)) v(n);
