-- Notes of Vantero's plant forms: 33101 of company 4 (Zalvento) and 33102 of company 5
-- (Mirocca), each with the three products of note 33001 and five titles.
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 7000), (5, 8000)
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional) VALUES
  (33101, 4, 33001, 1, DATE '2026-12-01', 33001, 33101, 'F', 0),
  (33102, 5, 33001, 1, DATE '2026-12-01', 33001, 33102, 'F', 0);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  observacoes_corpo)
  SELECT 33100 + e - 3, e, 1, serie, especie, data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_romaneio,
         33100 + e - 3, valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca,
         tipo_frete, frete, sequencial_transportadora, observacoes, observacoes_corpo
    FROM kovra_mat.nota_saida, generate_series(4, 5) e WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT id_item_saida_produto - 33001 + 33150 + 10 * (n - 33101), n, sequencial_produto, quantidade, peso, valor_unitario, valor_total,
         codigo_situacao_tributaria, cfop, tipo_unidade_medida
    FROM kovra_ven.item_saida_produto, generate_series(33101, 33102) n WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_tributacao_saida - 33001 + 33150 + 10 * (n - 33101), id_item_saida_produto - 33001 + 33150 + 10 * (n - 33101), imposto, base_calculo, aliquota, imposto_debitado
    FROM kovra_fis.tributacao_saida, generate_series(33101, 33102) n WHERE id_item_saida_produto BETWEEN 33001 AND 33003;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 33100 + 10 * (n - 33100) + p, n - 33097, '0-' || p, p, 33001, DATE '2026-12-01', DATE '2026-12-01' + 28 * p, 1562.00,
         n, n
    FROM generate_series(33101, 33102) n, generate_series(1, 5) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT 33100 + 10 * (n - 33100) + p, n FROM generate_series(33101, 33102) n, generate_series(1, 5) p;
