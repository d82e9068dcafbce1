-- Vendix's sanitary certificates II (rows 232000-232999), load lists of company 1 issued 65
-- days ago like 231010. Products 232001-232030 are edible lamb cuts, 232101-232110 inedible
-- meat meals. Each item's two boxes come from the company's plant (SIF 1234), the first
-- item's second box from plant 5678, which the stamp leaves alone.
--   232010, 232020, 232030: 10, 11 and 9 items (a sheet of ten just full, one over, one short);
--   232040, 232050, 232060, 232070: 5, 14, 17 and 20 items;
--   232080, 232090: 22 and 23 items;
--   232100: an order mixing inedible and edible products;
--   232110: 5 inedible items; 232120 and 232160: 3 inedible items of companies 2 and 6;
--   232130, 232170: two orders of two customers and towns ("DIVERSOS"), of 3 and 11 items;
--   232140: one product in ten notes of one order (ten rows of one order and product);
--   232150: an order of one item, then one of 11 items whose certificate observation
--           carries their production and validity dates.
-- Products 232001-232005 are also the ones a clerk types on the loose sheet.
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel)
SELECT 232000 + n, TO_CHAR(232000 + n), 'CORTE OVINO ' || LPAD(n::text, 2, '0'), 'KG',
       'CORTE OVINO CONGELADO ' || LPAD(n::text, 2, '0'), 'CAIXAS', 1
  FROM generate_series(1, 30) n
UNION ALL
SELECT 232100 + n, TO_CHAR(232100 + n), 'FARINHA DE CARNE ' || LPAD(n::text, 2, '0'), 'KG',
       'FARINHA DE CARNE E OSSOS ' || LPAD(n::text, 2, '0'), 'SACOS', 0
  FROM generate_series(1, 10) n;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, numero_lacre, codigo_veiculo)
SELECT r, CASE r WHEN 232120 THEN 2 WHEN 232160 THEN 6 ELSE 1 END, current_date - 65, current_date - 65 + 7.0/24,
       current_date - 65 + 9.5/24, 'F', 'QRZ3C41', 'GO', 'L-' || r, 1
  FROM unnest(ARRAY[232010, 232020, 232030, 232040, 232050, 232060, 232070, 232080, 232090, 232100, 232110, 232120,
                    232130, 232140, 232150, 232160, 232170]) r;

-- order, load list, company, customer, items (products from the first; the mixed order
-- alternates), first product, observation, notes (ten for 232141)
CREATE TEMPORARY TABLE certificado_vendix_ii_pedido AS
SELECT * FROM (VALUES
  (232011, 232010, 1, 1002, 10, 232001, NULL, 1),
  (232021, 232020, 1, 1002, 11, 232001, NULL, 1),
  (232031, 232030, 1, 1002, 9, 232001, NULL, 1),
  (232041, 232040, 1, 1002, 5, 232001, NULL, 1),
  (232051, 232050, 1, 1002, 14, 232001, NULL, 1),
  (232061, 232060, 1, 1002, 17, 232001, NULL, 1),
  (232071, 232070, 1, 1002, 20, 232001, NULL, 1),
  (232081, 232080, 1, 1002, 22, 232001, NULL, 1),
  (232091, 232090, 1, 1002, 23, 232001, NULL, 1),
  (232101, 232100, 1, 1002, 4, 0, NULL, 1),
  (232111, 232110, 1, 1002, 5, 232101, NULL, 1),
  (232121, 232120, 2, 1002, 3, 232101, NULL, 1),
  (232131, 232130, 1, 1002, 1, 232001, NULL, 1),
  (232132, 232130, 1, 33001, 2, 232001, NULL, 1),
  (232141, 232140, 1, 1002, 1, 232001, NULL, 10),
  (232151, 232150, 1, 1002, 1, 232001, NULL, 1),
  (232152, 232150, 1, 1002, 11, 232002, 'PRODUCAO 01/10 - VALIDADE 01/04', 1),
  (232161, 232160, 6, 1002, 3, 232101, NULL, 1),
  (232171, 232170, 1, 1002, 1, 232001, NULL, 1),
  (232172, 232170, 1, 33001, 10, 232002, NULL, 1))
  v(pedido, romaneio, empresa, cliente, itens, produto, observacao, notas);
-- item i's product: the first + i - 1; in the mixed order a meal, a cut, a meal, a cut
CREATE TEMPORARY TABLE certificado_vendix_ii_item AS
SELECT p.*, i, CASE WHEN p.produto = 0 THEN CASE i % 2 WHEN 1 THEN 232101 + i / 2 ELSE 232000 + i / 2 END
                    ELSE p.produto + i - 1 END item_produto
  FROM certificado_vendix_ii_pedido p, generate_series(1, p.itens) i;
-- a note for each order (232141's ten: 232901-232910), numbered as its key
CREATE TEMPORARY TABLE certificado_vendix_ii_nota AS
SELECT p.*, CASE WHEN p.notas = 1 THEN p.pedido ELSE 232900 + k END nota
  FROM certificado_vendix_ii_pedido p, generate_series(1, p.notas) k;

INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_certificado)
SELECT pedido, empresa, cliente, 1, current_date - 66, romaneio, pedido, 'F', 0, observacao FROM certificado_vendix_ii_pedido;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
    peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete)
SELECT nota, empresa, nota, '1', 'NFe', current_date - 65, current_date - 65, cliente, 'I', 'A', romaneio, pedido,
       itens * 300, itens * 300, itens * 20, itens * 21, itens * 2, 'CAIXAS', 'QUIROVALE', 'C', 0
  FROM certificado_vendix_ii_nota;
-- item i of an order: 2 boxes of 10 kg at 15.00 a kg, in each of its notes
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado)
SELECT pedido * 100 + i, pedido, item_produto, 2, 20, 1 FROM certificado_vendix_ii_item;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
SELECT n.nota * 100 + i.i, n.nota, i.pedido * 100 + i.i, i.item_produto, 2, 20, 15.00, 300.00, '000',
       CASE i.cliente WHEN 33001 THEN 6101 ELSE 5101 END
  FROM certificado_vendix_ii_item i JOIN certificado_vendix_ii_nota n ON n.pedido = i.pedido;
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido)
SELECT (pedido * 100 + i) * 10 + c, pedido * 100 + i, item_produto, 1, 10, 1, 0
  FROM certificado_vendix_ii_item, generate_series(1, 2) c;
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, codigo_sif,
    id_item_pedido_lote)
SELECT (pedido * 100 + i) * 10 + c, item_produto, 1, 10, CASE WHEN i = 1 AND c = 2 THEN '5678' ELSE '1234' END,
       (pedido * 100 + i) * 10 + c
  FROM certificado_vendix_ii_item, generate_series(1, 2) c;
DROP TABLE certificado_vendix_ii_nota;
DROP TABLE certificado_vendix_ii_item;
DROP TABLE certificado_vendix_ii_pedido;

-- the loose sheets' plant
UPDATE kovra.config_kovra SET sif_planta_avulsa = '3579';
