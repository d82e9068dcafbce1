-- Vendix's transit guides II (rows 242000-242999), load lists of company 1 issued 65 days ago
-- like the guides' 241010. Products 242001-242022 are edible cuts, 242101-242112 inedible
-- tallow. Each item's two boxes come from the company's plant (SIF 1234), the first item's
-- second box from plant 5678, which the stamp leaves alone.
--   242010 ... 242100: 5, 9, 10, 11, 12, 15, 16, 18, 19 and 20 edible items of one order;
--   242110, 242120: 9 and 12 inedible items;
--   242130: two orders (242135, 242136: the number after the greatest load list names no
--           order) of two customers and towns with the same cut ("DIVERSOS"), a note each;
--   242140, 242150, 242160: 13, 14 and 3 edible items;
--   242170: product 242021, certified as two parts of 60 and 40 % of its weight, and 242022
--           (order 242175: the number after the greatest load list names no order).
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel)
SELECT 242000 + n, TO_CHAR(242000 + n), 'CORTE SUINO ' || LPAD(n::text, 2, '0'), 'KG',
       'CORTE SUINO CONGELADO ' || LPAD(n::text, 2, '0'), 'CAIXAS', 1
  FROM generate_series(1, 22) n
UNION ALL
SELECT 242100 + n, TO_CHAR(242100 + n), 'SEBO INDUSTRIAL ' || LPAD(n::text, 2, '0'), 'KG',
       'SEBO BOVINO INDUSTRIAL ' || LPAD(n::text, 2, '0'), 'TAMBORES', 0
  FROM generate_series(1, 12) n;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, numero_lacre, codigo_veiculo)
SELECT r, 1, current_date - 65, current_date - 65 + 7.0/24, current_date - 65 + 9.5/24, 'F', 'GTR4B52', 'GO',
       'L-' || r, 1
  FROM unnest(ARRAY[242010, 242020, 242030, 242040, 242050, 242060, 242070, 242080, 242090, 242100, 242110, 242120, 242130, 242140, 242150, 242160, 242170]) r;

-- order, load list, customer, items (products from the first), first product, observation
CREATE TEMPORARY TABLE guia_vendix_ii_pedido AS
SELECT * FROM (VALUES
  (242011, 242010, 1002, 5, 242001, NULL),
  (242021, 242020, 1002, 9, 242001, NULL),
  (242031, 242030, 1002, 10, 242001, NULL),
  (242041, 242040, 1002, 11, 242001, NULL),
  (242051, 242050, 1002, 12, 242001, NULL),
  (242061, 242060, 1002, 15, 242001, NULL),
  (242071, 242070, 1002, 16, 242001, NULL),
  (242081, 242080, 1002, 18, 242001, NULL),
  (242091, 242090, 1002, 19, 242001, NULL),
  (242101, 242100, 1002, 20, 242001, NULL),
  (242111, 242110, 1002, 9, 242101, NULL),
  (242121, 242120, 1002, 12, 242101, NULL),
  (242135, 242130, 1002, 1, 242001, NULL),
  (242136, 242130, 33001, 2, 242001, NULL),
  (242141, 242140, 1002, 13, 242001, NULL),
  (242151, 242150, 1002, 14, 242001, NULL),
  (242161, 242160, 1002, 3, 242001, NULL),
  (242175, 242170, 1002, 2, 242021, NULL)) v(pedido, romaneio, cliente, itens, produto, observacao);

INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_certificado)
SELECT pedido, 1, cliente, 1, current_date - 66, romaneio, pedido, 'F', 0, observacao FROM guia_vendix_ii_pedido;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
    peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete)
SELECT pedido, 1, pedido, '1', 'NFe', current_date - 65, current_date - 65, cliente, 'I', 'A', romaneio, pedido,
       itens * 300, itens * 300, itens * 20, itens * 21, itens * 2, 'CAIXAS', 'FRIGOVALE', 'C', 0
  FROM guia_vendix_ii_pedido;
-- item i of an order: product first + i - 1, 2 boxes of 10 kg at 15.00 a kg
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado)
SELECT pedido * 100 + i, pedido, produto + i - 1, 2, 20, 1
  FROM guia_vendix_ii_pedido, generate_series(1, itens) i;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
SELECT pedido * 100 + i, pedido, pedido * 100 + i, produto + i - 1, 2, 20, 15.00, 300.00, '000',
       CASE cliente WHEN 33001 THEN 6101 ELSE 5101 END
  FROM guia_vendix_ii_pedido, generate_series(1, itens) i;
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido)
SELECT (pedido * 100 + i) * 10 + c, pedido * 100 + i, produto + i - 1, 1, 10, 1, 0
  FROM guia_vendix_ii_pedido, generate_series(1, itens) i, generate_series(1, 2) c;
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, codigo_sif,
    id_item_pedido_lote)
SELECT (pedido * 100 + i) * 10 + c, produto + i - 1, 1, 10, CASE WHEN i = 1 AND c = 2 THEN '5678' ELSE '1234' END,
       (pedido * 100 + i) * 10 + c
  FROM guia_vendix_ii_pedido, generate_series(1, itens) i, generate_series(1, 2) c;
DROP TABLE guia_vendix_ii_pedido;

-- the products' plant, which Calvisa's guide prints by its seal
UPDATE kovra_ven.produto SET sif = '1234' WHERE sequencial_produto BETWEEN 242001 AND 242112;
INSERT INTO kovra_ven.composicao_certificado (sequencial_produto, item, descricao, quantidade, percentual)
VALUES (242021, 1, 'CARCACA SUINA - DIANTEIRO', 1, 60), (242021, 2, 'CARCACA SUINA - TRASEIRO', 1, 40);

-- Hestane's plant, for its transit guide
UPDATE kovra.config_kovra SET sif_planta_hestane = '4826';
