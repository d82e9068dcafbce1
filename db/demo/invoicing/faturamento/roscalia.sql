-- Notes of the Roscalia layouts: 34201 (old form) and 34202 (new form), each of 21 product
-- rows on the products of note 33001, so that the 21st row runs onto a second sheet; the
-- order carries the customer's reference and an observation, and two titles.
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, pedido_cliente, observacao_nota)
  SELECT 34200 + n, 2, 33001, 1, DATE '2026-12-01', 33001, 34200 + n, 'F', 0, 'PC-77' || n,
         'ENTREGA NA DOCA 3 DAS 6H AS 14H'
    FROM generate_series(1, 2) n;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  valor_icms_frete)
  SELECT 34200 + n, 2, 34200 + n, serie, especie, data_emissao, data_saida, codigo_cliente, 'G', origem,
         sequencial_romaneio, 34200 + n, 5250.00, 5250.00, 210, 221, 21, 'CAIXAS', marca, tipo_frete, 0,
         sequencial_transportadora, 'PRODUTO INSPECIONADO. MANTER REFRIGERADO ENTRE 0 E 4 GRAUS.', NULL
    FROM kovra_mat.nota_saida, generate_series(1, 2) n WHERE sequencial_nota_saida = 33001;
-- 21 rows of 10 kg at 25,00 each, on no order's item: their orders have none, and an item of
-- another order would make these notes that order's too
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
  sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 34200 + 100 * n + g, 34200 + n, NULL, 1 + g % 3, 1, 10, 25.00, 250.00, '000', 6101, 'P'
    FROM generate_series(1, 2) n, generate_series(1, 21) g;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT 34200 + 100 * n + g, 34200 + 100 * n + g, 'ICMS', 250.00, 12, 30.00
    FROM generate_series(1, 2) n, generate_series(1, 21) g;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 34200 + 10 * n + p, 2, '0-' || p, p, 33001, DATE '2026-12-01', DATE '2026-12-01' + 28 * p, 2625.00, 34200 + n,
         34200 + n
    FROM generate_series(1, 2) n, generate_series(1, 2) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT 34200 + 10 * n + p, 34200 + n, 34200 + n FROM generate_series(1, 2) n, generate_series(1, 2) p;
