-- The host's certificate form (rows 93010-93099): load list 93020 of company 1, issued 65 days
-- ago like the stand-alone notes, carries three invoiced orders of two customers; their boxes
-- come from two plants (SIF 1234, the company's, and 5678). The offal is certified as two
-- parts. Layouts configured are still to come.
INSERT INTO kovra_ven.composicao_certificado (sequencial_produto, item, descricao, quantidade, percentual) VALUES
  (93002, 1, 'FIGADO BOVINO CONGELADO', 1, 60),
  (93002, 2, 'CORACAO BOVINO CONGELADO', 1, 40);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, numero_lacre, codigo_veiculo) VALUES
  (93020, 1, current_date - 65, current_date - 65 + 7.0/24, current_date - 65 + 9.5/24, 'F', 'QWE4R56', 'GO', 'L-93010', 1);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_certificado) VALUES
  (93011, 1, 1002, 1, current_date - 66, 93020, 93011, 'F', 0, 'PRODUCAO 01/10 A 03/10 - VALIDADE 01/10 A 03/10 DO ANO SEGUINTE'),
  (93012, 1, 1002, 1, current_date - 66, 93020, 93012, 'F', 0, NULL),
  (93013, 1, 33001, 1, current_date - 66, 93020, 93013, 'F', 0, 'PRODUCAO 02/10 - VALIDADE 02/10 DO ANO SEGUINTE');
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado) VALUES
  (93011, 93011, 93001, 10, 250, 1),
  (93012, 93011, 93002, 4, 80, 1),
  (93013, 93012, 93001, 6, 150, 1),
  (93014, 93013, 93001, 8, 200, 1);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
    peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete) VALUES
  (93011, 1, 93011, '1', 'NFe', current_date - 65, current_date - 65, 1002, 'I', 'A', 93020, 93011, 5260.00, 5260.00, 330, 340,
   14, 'CAIXAS', 'FRIGOVALE', 'C', 0),
  (93012, 1, 93012, '1', 'NFe', current_date - 65, current_date - 65, 1002, 'I', 'A', 93020, 93012, 2700.00, 2700.00, 150, 155,
   6, 'CAIXAS', 'FRIGOVALE', 'C', 0),
  (93013, 1, 93013, '1', 'NFe', current_date - 65, current_date - 65, 33001, 'I', 'A', 93020, 93013, 3600.00, 3600.00, 200, 206,
   8, 'CAIXAS', 'FRIGOVALE', 'C', 0);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop) VALUES
  (93011, 93011, 93011, 93001, 10, 250, 18.00, 4500.00, '000', 5101),
  (93012, 93011, 93012, 93002, 4, 80, 9.50, 760.00, '000', 5101),
  (93013, 93012, 93013, 93001, 6, 150, 18.00, 2700.00, '000', 5101),
  (93014, 93013, 93014, 93001, 8, 200, 18.00, 3600.00, '000', 6101);
-- one box per order item; the third order's meat and half of the first's come from plant 5678
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido) VALUES
  (93011, 93011, 93001, 1, 125, 1, 0),
  (93012, 93011, 93001, 1, 125, 1, 0),
  (93013, 93012, 93002, 1, 80, 1, 0),
  (93014, 93013, 93001, 1, 150, 1, 0),
  (93015, 93014, 93001, 1, 200, 1, 0);
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, codigo_sif,
    id_item_pedido_lote) VALUES
  (93011, 93001, 1, 125, 1234, 93011),
  (93012, 93001, 1, 125, 5678, 93012),
  (93013, 93002, 1, 80, 1234, 93013),
  (93014, 93001, 1, 150, 1234, 93014),
  (93015, 93001, 1, 200, 5678, 93015);
