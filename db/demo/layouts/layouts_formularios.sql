-- Notes of the single-sheet forms of 100 lines (Estrova, Nebrisa, Ulmora), of company 2,
-- copied from note 33001 and numbered at print time from the company's sequence:
--   on load list 182000 (driver 182000 with his entity, no seal):
--   182001 20 body lines: 20 products, the first 13 below their fiscal price, nine
--          classifications, seven ICMS rates (seven summary rows), five titles;
--   182002 21 body lines: refused;
--   182003 a customer with a valid SUFRAMA registration, 182004 one whose registration expired
--          the day before the note (both of the category 182000 that checks it);
--   182005 the foreign customer 33002; 182006 a note already printed, number 4990;
--   on load list 182001 (no driver): 182007 with ICMS substitution, its body observation the
--          last body row (no freight price row).
-- the driver's entity is the address-book entry 170003 of the trip-monitoring demo (a person)
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (182000, 'CARLOS ALBERTO DA ROCHA', 170003);
INSERT INTO kovra_ven.romaneio
  SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', k.romaneio, 'numero_lacre', NULL,
                                                      'codigo_motorista', k.motorista))).*
    FROM kovra_ven.romaneio r, (VALUES (182000, 182000), (182001, NULL)) AS k(romaneio, motorista)
   WHERE r.sequencial_romaneio = 33001;
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, valida_suframa)
  VALUES (182000, 'VENDA ZONA FRANCA', 1, 1);
INSERT INTO kovra_fin.cliente
  SELECT (jsonb_populate_record(c, jsonb_build_object('codigo_cliente', k.cliente, 'suframa', k.suframa,
                                                      'data_validade_suframa', k.validade))).*
    FROM kovra_fin.cliente c,
         (VALUES (182003, '200123456', DATE '2027-12-31'), (182004, '200654321', DATE '2026-11-30'))
         AS k(cliente, suframa, validade)
   WHERE c.codigo_cliente = 33001;
INSERT INTO kovra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao)
  SELECT 182000 + g, '0202' || lpad(g::text, 4, '0'), 'E' || g FROM generate_series(1, 9) g;
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal, codigo_unidade_medida)
  SELECT 182000 + g, 182000 + g, 'CORTE DIANTEIRO ' || g, 182000 + least(g, 9), 'KG' FROM generate_series(1, 21) g;
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)
  SELECT c.tabela_pauta, 182000 + g, 30 + g FROM kovra.config_kovra c, generate_series(1, 13) g;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional)
  SELECT k.nota, 2, k.cliente, k.categoria, DATE '2026-12-01', k.romaneio, k.nota, 'F', 0
    FROM (VALUES (182001, 33001, 1, 182000), (182002, 33001, 1, 182000), (182003, 182003, 182000, 182000),
                 (182004, 182004, 182000, 182000), (182005, 33002, 1, 182000), (182006, 33001, 1, 182000),
                 (182007, 33001, 1, 182001)) AS k(nota, cliente, categoria, romaneio);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  observacoes_corpo, sequencial_categoria_pedido)
  SELECT k.nota, 2, k.numero, serie, especie, data_emissao, data_saida, k.cliente, k.situacao, origem,
         (SELECT p.sequencial_romaneio FROM kovra_ven.pedido p WHERE p.sequencial_pedido = k.nota), k.nota, valor_total,
         total_produtos, peso_liquido, peso_bruto, k.volumes, especie_volumes, marca, tipo_frete, frete,
         sequencial_transportadora, NULL, k.corpo, k.categoria
    FROM kovra_mat.nota_saida,
         (VALUES (182001, 182001, 33001, 'G', 30, NULL, 1), (182002, 182002, 33001, 'G', 30, NULL, 1),
                 (182003, 182003, 182003, 'G', 30, NULL, 182000), (182004, 182004, 182004, 'G', 30, NULL, 182000),
                 (182005, 182005, 33002, 'G', 0, NULL, 1), (182006, 4990, 33001, 'I', 30, NULL, 1),
                 (182007, 182007, 33001, 'G', 30, 'LOTE 182007 - ABATE DE HOJE', 1))
         AS k(nota, numero, cliente, situacao, volumes, corpo, categoria)
   WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 100 * k.nota + g, k.nota, 182000 + g, 1, 10 + g, 20, 20 * (10 + g), '000', k.cfop, 'P'
    FROM (VALUES (182001, 20, 5101), (182002, 21, 5101), (182003, 3, 6109), (182004, 3, 6101), (182005, 2, 7101),
                 (182006, 2, 5101), (182007, 3, 5401)) AS k(nota, linhas, cfop),
         generate_series(1, k.linhas) g;
-- seven ICMS rates on the 20 lines of 182001; 12 % elsewhere but abroad
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT i.id_item_saida_produto, i.id_item_saida_produto, 'ICMS', i.valor_total, r.aliquota, round(i.valor_total * r.aliquota / 100, 2)
    FROM kovra_ven.item_saida_produto i,
         LATERAL (SELECT CASE WHEN i.sequencial_nota_saida = 182001 THEN 4 + (i.id_item_saida_produto % 7) ELSE 12 END aliquota) r
   WHERE i.sequencial_nota_saida BETWEEN 182000 AND 182999 AND i.sequencial_nota_saida <> 182005;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT 1000000000 + id_item_saida_produto, id_item_saida_produto, 'ICMSST', round(valor_total * 1.4, 2), 18,
         round(valor_total * 1.4 * 0.18 - valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = 182007;
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM kovra_ven.item_saida_produto
         WHERE sequencial_nota_saida BETWEEN 182000 AND 182999 GROUP BY sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;
-- five titles of 182001, and two of each other note
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 10 * n.sequencial_nota_saida + g, 2, '0-' || g, g, n.codigo_cliente, DATE '2026-12-01',
         DATE '2026-12-01' + 28 * g, round(n.valor_total / k.titulos, 2), n.sequencial_nota_saida, n.sequencial_pedido
    FROM kovra_mat.nota_saida n,
         LATERAL (SELECT CASE WHEN n.sequencial_nota_saida = 182001 THEN 5 ELSE 2 END titulos) k,
         LATERAL generate_series(1, k.titulos) g
   WHERE n.sequencial_nota_saida BETWEEN 182000 AND 182999;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 182000 AND 182999;
-- Notes of Parvani's continuous form, of company 2 on load list 182002 (seal 182002), printed
-- under their own numbers 182101 to 182104: 182101 of 20 item rows (products and the seal
-- row) with five titles, 182102 of 21, 182103 of 40, 182104 the foreign customer 33002 (its
-- order loaded second: its seal row stays blank).
INSERT INTO kovra_ven.romaneio
  SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 182002, 'numero_lacre', '182002'))).*
    FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 33001;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, ordem_carregamento)
  SELECT k.nota, 2, k.cliente, 1, DATE '2026-12-01', 182002, k.nota, 'F', 0, k.ordem
    FROM (VALUES (182101, 33001, 1), (182102, 33001, 1), (182103, 33001, 1), (182104, 33002, 2)) AS k(nota, cliente, ordem);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora,
  sequencial_categoria_pedido)
  SELECT k.nota, 2, k.nota, serie, especie, data_emissao, data_saida, k.cliente, 'G', origem, 182002, k.nota, valor_total,
         total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete,
         sequencial_transportadora, 1
    FROM kovra_mat.nota_saida, (VALUES (182101, 33001), (182102, 33001), (182103, 33001), (182104, 33002)) AS k(nota, cliente)
   WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 100 * k.nota + g, k.nota, 182000 + 1 + (g - 1) % 21, 1, 10 + g, 20, 20 * (10 + g), '000', k.cfop, 'P'
    FROM (VALUES (182101, 19, 5101), (182102, 20, 5101), (182103, 39, 5101), (182104, 2, 7101)) AS k(nota, linhas, cfop),
         generate_series(1, k.linhas) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_item_saida_produto, id_item_saida_produto, 'ICMS', valor_total, 12, round(valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 182101 AND 182103;
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM kovra_ven.item_saida_produto
         WHERE sequencial_nota_saida BETWEEN 182101 AND 182104 GROUP BY sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 10 * 182101 + g, 2, '182101-' || g, g, 33001, DATE '2026-12-01', DATE '2026-12-01' + 14 * g,
         round(n.valor_total / 5, 2), 182101, 182101
    FROM kovra_mat.nota_saida n, generate_series(1, 5) g WHERE n.sequencial_nota_saida = 182101;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT sequencial_titulo_receber, 182101, 182101 FROM kovra_fin.titulo_receber WHERE sequencial_pedido = 182101;
-- Notes of Pradela's continuous form, of company 2 on load list 182003 (seal 182003), printed
-- under their own numbers: 182201 of 11 body rows (10 products sold in KG and the seal row),
-- 182202 of 12 with four titles, 182203 the foreign customer 33002 (its order loaded second:
-- its seal row stays blank).
INSERT INTO kovra_ven.romaneio
  SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 182003, 'numero_lacre', '182003'))).*
    FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 33001;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, ordem_carregamento)
  SELECT k.nota, 2, k.cliente, 1, DATE '2026-12-01', 182003, k.nota, 'F', 0, k.ordem
    FROM (VALUES (182201, 33001, 1), (182202, 33001, 1), (182203, 33002, 2)) AS k(nota, cliente, ordem);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora,
  sequencial_categoria_pedido)
  SELECT k.nota, 2, k.nota, serie, especie, data_emissao, data_saida, k.cliente, 'G', origem, 182003, k.nota, valor_total,
         total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete,
         sequencial_transportadora, 1
    FROM kovra_mat.nota_saida, (VALUES (182201, 33001), (182202, 33001), (182203, 33002)) AS k(nota, cliente)
   WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 100 * k.nota + g, k.nota, 182000 + g, g, 10 + g, 20, 20 * (10 + g), '000', k.cfop, 'P'
    FROM (VALUES (182201, 10, 5101), (182202, 11, 5101), (182203, 2, 7101)) AS k(nota, linhas, cfop),
         generate_series(1, k.linhas) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_item_saida_produto, id_item_saida_produto, 'ICMS', valor_total, 12, round(valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 182201 AND 182202;
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM kovra_ven.item_saida_produto
         WHERE sequencial_nota_saida BETWEEN 182201 AND 182203 GROUP BY sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 10 * 182202 + g, 2, '182202-' || g, g, 33001, DATE '2026-12-01', DATE '2026-12-01' + 14 * g,
         round(n.valor_total / 4, 2), 182202, 182202
    FROM kovra_mat.nota_saida n, generate_series(1, 4) g WHERE n.sequencial_nota_saida = 182202;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT sequencial_titulo_receber, 182202, 182202 FROM kovra_fin.titulo_receber WHERE sequencial_pedido = 182202;
-- Pradela's SUFRAMA note 182204 of the Zona Franca category, for customer 182003 (a valid
-- registration), its order loaded first on load list 182003: three products of ICMS group 1,
-- whose rule for that category in the south-east (182000) reduces the base by 10 % and
-- carries an observation of 203 characters (bases below the products' total print it, in
-- three pieces); a SUFRAMA discount of 7 %.
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    sequencial_categoria_pedido, destino, codigo_natureza_operacao, reducao, observacao)
  VALUES (182000, 1, '020', '6109', 7, 182000, 'SE', '6109', 10,
          'Base de calculo do ICMS reduzida em 10% conforme o artigo 3 do anexo II do RICMS, mercadoria destinada a '
          || 'area de livre comercio com beneficio do convenio ICMS 65/88, sujeita a comprovacao do internamento');
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal, codigo_unidade_medida,
    id_grupo_icms)
  SELECT 182030 + g, 182030 + g, 'CORTE TRASEIRO ' || g, 182000 + g, 'KG', 1 FROM generate_series(1, 3) g;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, ordem_carregamento)
  VALUES (182204, 2, 182003, 182000, DATE '2026-12-01', 182003, 182204, 'F', 0, 1);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora,
  sequencial_categoria_pedido)
  SELECT 182204, 2, 182204, serie, especie, data_emissao, data_saida, 182003, 'G', origem, 182003, 182204, valor_total,
         total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete,
         sequencial_transportadora, 182000
    FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 100 * 182204 + g, 182204, 182030 + g, g, 10 + g, 20, 20 * (10 + g), '020', 6109, 'P' FROM generate_series(1, 3) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
    imposto_debitado, observacao)
  SELECT id_item_saida_produto, id_item_saida_produto, 'ICMS', round(valor_total * 0.9, 2), 7,
         round(valor_total * 0.9 * 0.07, 2), 'BASE REDUZIDA'
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = 182204;
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT sum(valor_total) total FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = 182204) s
 WHERE n.sequencial_nota_saida = 182204;
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
  VALUES (182204, 182204, 'SF', 7, 50.40);
