-- Notes of the Carvela forms, copied from note 33001 (load list 33001), numbered below their
-- companies' other notes:
--   181001 company 1, 15 rows (billing type 3, port LPT1): a second sheet;
--   181002 company 1, "NS" of category 99 (billing type 4, port LPT2), 2 rows;
--   181003 company 1, the foreign customer 33002: contract, exchange rate, a 439-character note text;
--   181006 company 6 (Carvela's chemical plant), 16 rows, titles on two due dates;
-- and on load list 181000 (no seal) the sheet counts: 181004 of 14 rows (one sheet on Carvela,
-- two on CP), 181005 of 28 (three), 181008 of 13 (one on CP), 181009 of 25 (three on CP),
-- 181010 of 196 (the sheets run out); 181011 of nine classifications for the customer 181011
-- of a short tax number; 181012 "NA" of category 150 (billing type 5, the shared queue);
-- on load list 181001 (seal "."): 181007 of company 6, 15 rows, the seal row left out.
-- Billing type 5 prints on a shared queue; any other type has no port.
INSERT INTO kovra_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES
  (3, 'FATURAMENTO NORMAL', 'LPT1'), (4, 'NOTA DE SERVICO', 'LPT2'), (5, 'NOTA AVULSA', '\\servidor\fila');
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade)
  VALUES (6, 'CARVELA QUIMICA INDUSTRIAL LTDA', 'CARVELA QUIMICA', '66.777.888/0001-99', '667788990', 'SP', 'FRIG')
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_ven.parametros (codigo_empresa, serie) VALUES (6, '1') ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE kovra_ven.parametros SET serie = '1' WHERE codigo_empresa = 1 AND serie IS NULL;
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 6000)
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_ven.romaneio
  SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', k.romaneio, 'numero_lacre', k.lacre))).*
    FROM kovra_ven.romaneio r, (VALUES (181000, NULL), (181001, '.')) AS k(romaneio, lacre)
   WHERE r.sequencial_romaneio = 33001;
INSERT INTO kovra_fin.cliente
  SELECT (jsonb_populate_record(c, jsonb_build_object('codigo_cliente', 181011, 'cgc', '123'))).*
    FROM kovra_fin.cliente c WHERE c.codigo_cliente = 33001;
INSERT INTO kovra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao)
  SELECT 181000 + g, '0201' || lpad(g::text, 4, '0'), 'K' || g FROM generate_series(1, 9) g;
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal, codigo_unidade_medida)
  SELECT 181000 + g, 181000 + g, 'CORTE BOVINO ' || g, 181000 + g, 'KG' FROM generate_series(1, 9) g;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_nota) VALUES
  (181001, 1, 33001, 1, DATE '2026-12-01', 33001, 181001, 'F', 0, NULL),
  (181002, 1, 33001, 1, DATE '2026-12-01', 33001, 181002, 'F', 0, NULL),
  (181003, 1, 33002, 1, DATE '2026-12-01', 33001, 181003, 'F', 0,
   rpad('EMBARQUE PELO PORTO DE SANTOS EM CONTAINER REFRIGERADO, CARTA DE CREDITO 5512/2026, DESTINO MONTEVIDEU, '
        || 'INCOTERM FOB. ', 438, 'X.') || 'Z'),
  (181006, 6, 33001, 1, DATE '2026-12-01', 33001, 181006, 'F', 0, NULL);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional)
  SELECT k.nota, k.empresa, k.cliente, 1, DATE '2026-12-01', k.romaneio, k.nota, 'F', 0
    FROM (VALUES (181004, 1, 33001, 181000), (181005, 1, 33001, 181000), (181007, 6, 33001, 181001),
                 (181008, 1, 33001, 181000), (181009, 1, 33001, 181000), (181010, 1, 33001, 181000),
                 (181011, 1, 181011, 181000), (181012, 1, 33001, 181000)) AS k(nota, empresa, cliente, romaneio);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  sequencial_categoria_pedido)
  SELECT k.nota, k.empresa, k.numero, serie, coalesce(k.especie, nota_saida.especie), data_emissao, data_saida, k.cliente, situacao,
         origem, (SELECT p.sequencial_romaneio FROM kovra_ven.pedido p WHERE p.sequencial_pedido = k.nota), k.nota, valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes,
         especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
         coalesce(k.categoria, sequencial_categoria_pedido)
    FROM kovra_mat.nota_saida,
         (VALUES (181001, 1, 1151, 33001, NULL::varchar, NULL::numeric), (181002, 1, 1152, 33001, 'NS', 99),
                 (181003, 1, 1153, 33002, NULL, NULL), (181006, 6, 6001, 33001, NULL, NULL),
                 (181004, 1, 1154, 33001, NULL, NULL), (181005, 1, 1155, 33001, NULL, NULL),
                 (181007, 6, 6002, 33001, NULL, NULL), (181008, 1, 1156, 33001, NULL, NULL),
                 (181009, 1, 1157, 33001, NULL, NULL), (181010, 1, 1158, 33001, NULL, NULL),
                 (181011, 1, 1159, 181011, NULL, NULL), (181012, 1, 1160, 33001, 'NA', 150))
         AS k(nota, empresa, numero, cliente, especie, categoria)
   WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 100 * k.nota + g, k.nota, 1 + g % 5, 1, 10 + g, 20, 20 * (10 + g), '000', k.cfop, 'P'
    FROM (VALUES (181001, 15, 5101), (181002, 2, 5101), (181003, 2, 7101), (181006, 16, 5101), (181004, 14, 5101),
                 (181005, 28, 5101), (181007, 15, 5101), (181008, 13, 5101), (181009, 25, 5101), (181010, 196, 5101),
                 (181012, 2, 5101)) AS k(nota, linhas, cfop),
         generate_series(1, k.linhas) g;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 181011000 + g, 181011, 181000 + g, 1, 10, 20, 200, '000', 5101, 'P' FROM generate_series(1, 9) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_item_saida_produto, id_item_saida_produto, 'ICMS', valor_total, 12, round(valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 181000 AND 181999 AND sequencial_nota_saida <> 181003;
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM kovra_ven.item_saida_produto
         WHERE sequencial_nota_saida BETWEEN 181000 AND 181999 GROUP BY sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;
-- the export's container, invoiced in dollars
INSERT INTO kovra_fin.indice (codigo_indice, descricao) VALUES (181, 'DOLAR') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kovra_ven.ordem_venda (id_ordem_venda, descricao, codigo_moeda) VALUES (181003, 'OV 181003', 181);
INSERT INTO kovra_ven.invoice (id_invoice, numero_invoice, id_ordem_venda, codigo_empresa) VALUES (181003, 'INV-181003', 181003, 1);
INSERT INTO kovra_ven.container (sequencial_container, sequencial_pedido, numero_container, id_invoice, valor_taxa_cambio)
  VALUES (181003, 181003, 'MSCU1810031', 181003, 5.4321);
INSERT INTO kovra_ven.container_produto (id_container_produto, sequencial_container, sequencial_produto) VALUES (181003, 181003, 1);
-- two due dates of the company-6 note
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, sequencial_pedido, numero_titulo,
  valor, data_emissao, data_vencimento)
  SELECT 181006 * 10 + g, 6, 33001, 181006, '181006-' || g, 100, DATE '2026-12-01', DATE '2026-12-01' + 30 * g
    FROM generate_series(1, 2) g;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT 181006 * 10 + g, 181006, 181006 FROM generate_series(1, 2) g;
