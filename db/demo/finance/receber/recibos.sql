-- Company 3 does not issue NF-e: its sales for use and consumption print on pre-printed
-- paper by the stored layout, and one note of it waits in typing.
UPDATE kovra_ven.categoria_pedido
   SET id_layout_nota_fiscal = (SELECT id_layout_nota_fiscal FROM kovra_fis.layout_nota_fiscal
                                 WHERE descricao = 'NOTA PADRAO FORMULARIO')
 WHERE sequencial_categoria_pedido = 2;

INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
       tipo_documento, data_emissao, data_saida_entrada, valor_total, destinatario, id_entidade_dest,
       natureza_operacao, informacoes_complementares)
VALUES (27101, 3, '01', 1, 123, 'D', 1, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1290.00,
        'SUPERMERCADO BOA COMPRA LTDA', 1, 'VENDA DE PRODUCAO DO ESTABELECIMENTO',
        'Documento emitido em formulário contínuo.');
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao,
       ncm, cfop, unidade, quantidade, valor_unitario, valor_total)
VALUES (27101, 27101, 1, '101', 'CARNE BOVINA DIANTEIRO', '02013000', '5101', 'KG', 60, 15, 900.00),
       (27102, 27101, 2, '102', 'CARNE BOVINA TRASEIRO', '02013000', '5101', 'KG', 20, 19.5, 390.00);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,
       codigo_cliente, id_nota_fiscal, situacao, sequencial_categoria_pedido, total_produtos)
VALUES (27101, 3, 123, '1', trunc(oracle.sysdate()), 1001, 27101, 'I', 2, 1290.00);
