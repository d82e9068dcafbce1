-- Vendix's sanitary certificates (rows 231000-231999), load lists of company 1 issued 65 days
-- ago like the host's certificate list 93020. Products 231001-231040 are edible cuts, 231050
-- inedible bone meal. Each item's boxes come from the company's plant (SIF 1234), the second
-- item's second box from plant 5678, which the stamp leaves alone.
--   231010: 5 items of one order, no observation;
--   231020: 18 items and an order observation of 100 characters (two sheets);
--   231030: 40 items (three sheets);
--   231040: the bone meal, one item (the inedible page);
--   231050: two orders of two customers and towns with the same cut (the consignee and
--           destination print "DIVERSOS"; both orders' boxes are stamped);
--   231060: an order whose note has no item (no products to print);
--   231070, 231080, 231090: 12, 10 and 11 items (sheets just full and one over); the last
--           one's order is 231092, so that the number after the greatest load list names no
--           order (a company may number its orders from the load lists' sequence).
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel)
SELECT 231000 + n, TO_CHAR(231000 + n), 'CORTE BOVINO ' || LPAD(n::text, 2, '0'), 'KG',
       'CORTE BOVINO CONGELADO ' || LPAD(n::text, 2, '0'), 'CAIXAS', 1
  FROM generate_series(1, 40) n;
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel) VALUES
  (231050, '231050', 'FARINHA DE OSSOS', 'KG', 'FARINHA DE OSSOS CALCINADOS', 'SACOS', 0);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, numero_lacre, codigo_veiculo)
SELECT r, 1, current_date - 65, current_date - 65 + 7.0/24, current_date - 65 + 9.5/24, 'F', 'VTR2A31', 'GO',
       'L-' || r, 1
  FROM unnest(ARRAY[231010, 231020, 231030, 231040, 231050, 231060, 231070, 231080, 231090]) r;

-- order, load list, customer, observation, items (products from the first), first product
CREATE TEMPORARY TABLE certificado_vendix_pedido AS
SELECT * FROM (VALUES
  (231011, 231010, 1002, NULL, 5, 231001),
  (231021, 231020, 1002, RPAD('PRODUCAO 01/10 A 03/10 - VALIDADE 01/10 A 03/10 DO ANO SEGUINTE - LOTES CONFERIDOS NA EXPEDICAO', 100, '.'),
   18, 231001),
  (231031, 231030, 1002, NULL, 40, 231001),
  (231041, 231040, 1002, NULL, 1, 231050),
  (231051, 231050, 1002, NULL, 1, 231001),
  (231052, 231050, 33001, NULL, 2, 231001),
  (231061, 231060, 1002, NULL, 0, 231001),
  (231071, 231070, 1002, NULL, 12, 231001),
  (231081, 231080, 1002, NULL, 10, 231001),
  (231092, 231090, 1002, NULL, 11, 231001)) v(pedido, romaneio, cliente, observacao, itens, produto);

INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_certificado)
SELECT pedido, 1, cliente, 1, current_date - 66, romaneio, pedido, 'F', 0, observacao FROM certificado_vendix_pedido;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
    peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete)
SELECT pedido, 1, pedido, '1', 'NFe', current_date - 65, current_date - 65, cliente, 'I', 'A', romaneio, pedido,
       itens * 450, itens * 450, itens * 25, itens * 26, itens * 2, 'CAIXAS', 'FRIGOVALE', 'C', 0
  FROM certificado_vendix_pedido;
-- item i of an order: product first + i - 1, 2 boxes of 12.5 kg at 18.00 a kg
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado)
SELECT pedido * 100 + i, pedido, produto + i - 1, 2, 25, 1
  FROM certificado_vendix_pedido, generate_series(1, itens) i;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
SELECT pedido * 100 + i, pedido, pedido * 100 + i, produto + i - 1, 2, 25, 18.00, 450.00, '000',
       CASE cliente WHEN 33001 THEN 6101 ELSE 5101 END
  FROM certificado_vendix_pedido, generate_series(1, itens) i;
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido)
SELECT (pedido * 100 + i) * 10 + c, pedido * 100 + i, produto + i - 1, 1, 12.5, 1, 0
  FROM certificado_vendix_pedido, generate_series(1, itens) i, generate_series(1, 2) c;
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, codigo_sif,
    id_item_pedido_lote)
SELECT (pedido * 100 + i) * 10 + c, produto + i - 1, 1, 12.5, CASE WHEN i = 2 AND c = 2 THEN '5678' ELSE '1234' END,
       (pedido * 100 + i) * 10 + c
  FROM certificado_vendix_pedido, generate_series(1, itens) i, generate_series(1, 2) c;
DROP TABLE certificado_vendix_pedido;
