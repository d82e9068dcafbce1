-- Vendix's transit guides (rows 241000-241999), load lists of company 1 issued 65 days ago
-- like the certificates' 231010. Products 241001-241022 are edible cuts, 241101-241117
-- inedible tallow and meals. Each item's two boxes come from the company's plant (SIF 1234),
-- the first item's second box from plant 5678, which the stamp leaves alone.
--   241010: 5 items of one order;
--   241020, 241030: 10 and 11 items (a sheet of ten body lines just full, one over);
--   241040, 241050: 16 and 20 edible items;
--   241060: 17 inedible items;
--   241070: two orders of two customers and towns with the same cut ("DIVERSOS");
--   241080, 241090, 241100: 12, 13 and 14 items;
--   241110: 5 items of an order with a certificate observation;
--   241120, 241130: 19 and 22 items (the last one's order is 241132: the number after the
--           greatest load list names no order, which a company may number from that sequence).
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel)
SELECT 241000 + n, TO_CHAR(241000 + n), 'CORTE SUINO ' || LPAD(n::text, 2, '0'), 'KG',
       'CORTE SUINO CONGELADO ' || LPAD(n::text, 2, '0'), 'CAIXAS', 1
  FROM generate_series(1, 22) n
UNION ALL
SELECT 241100 + n, TO_CHAR(241100 + n), 'SEBO INDUSTRIAL ' || LPAD(n::text, 2, '0'), 'KG',
       'SEBO BOVINO INDUSTRIAL ' || LPAD(n::text, 2, '0'), 'TAMBORES', 0
  FROM generate_series(1, 17) n;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, numero_lacre, codigo_veiculo)
SELECT r, 1, current_date - 65, current_date - 65 + 7.0/24, current_date - 65 + 9.5/24, 'F', 'GTR4B52', 'GO',
       'L-' || r, 1
  FROM unnest(ARRAY[241010, 241020, 241030, 241040, 241050, 241060, 241070, 241080, 241090, 241100, 241110, 241120, 241130]) r;

-- order, load list, customer, items (products from the first), first product, observation
CREATE TEMPORARY TABLE guia_vendix_pedido AS
SELECT * FROM (VALUES
  (241011, 241010, 1002, 5, 241001, NULL),
  (241021, 241020, 1002, 10, 241001, NULL),
  (241031, 241030, 1002, 11, 241001, NULL),
  (241041, 241040, 1002, 16, 241001, NULL),
  (241051, 241050, 1002, 20, 241001, NULL),
  (241061, 241060, 1002, 17, 241101, NULL),
  (241071, 241070, 1002, 1, 241001, NULL),
  (241072, 241070, 33001, 2, 241001, NULL),
  (241081, 241080, 1002, 12, 241001, NULL),
  (241091, 241090, 1002, 13, 241001, NULL),
  (241101, 241100, 1002, 14, 241001, NULL),
  (241111, 241110, 1002, 5, 241001, 'LOTES CONFERIDOS NA EXPEDICAO'),
  (241121, 241120, 1002, 19, 241001, NULL),
  (241132, 241130, 1002, 22, 241001, NULL)) v(pedido, romaneio, cliente, itens, produto, observacao);

INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_certificado)
SELECT pedido, 1, cliente, 1, current_date - 66, romaneio, pedido, 'F', 0, observacao FROM guia_vendix_pedido;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
    peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete)
SELECT pedido, 1, pedido, '1', 'NFe', current_date - 65, current_date - 65, cliente, 'I', 'A', romaneio, pedido,
       itens * 300, itens * 300, itens * 20, itens * 21, itens * 2, 'CAIXAS', 'FRIGOVALE', 'C', 0
  FROM guia_vendix_pedido;
-- item i of an order: product first + i - 1, 2 boxes of 10 kg at 15.00 a kg
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado)
SELECT pedido * 100 + i, pedido, produto + i - 1, 2, 20, 1
  FROM guia_vendix_pedido, generate_series(1, itens) i;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
SELECT pedido * 100 + i, pedido, pedido * 100 + i, produto + i - 1, 2, 20, 15.00, 300.00, '000',
       CASE cliente WHEN 33001 THEN 6101 ELSE 5101 END
  FROM guia_vendix_pedido, generate_series(1, itens) i;
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido)
SELECT (pedido * 100 + i) * 10 + c, pedido * 100 + i, produto + i - 1, 1, 10, 1, 0
  FROM guia_vendix_pedido, generate_series(1, itens) i, generate_series(1, 2) c;
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, codigo_sif,
    id_item_pedido_lote)
SELECT (pedido * 100 + i) * 10 + c, produto + i - 1, 1, 10, CASE WHEN i = 1 AND c = 2 THEN '5678' ELSE '1234' END,
       (pedido * 100 + i) * 10 + c
  FROM guia_vendix_pedido, generate_series(1, itens) i, generate_series(1, 2) c;
DROP TABLE guia_vendix_pedido;

-- Roscalia's plant, for its transit guide
UPDATE kovra.config_kovra SET sif_planta_roscalia = '2468';
