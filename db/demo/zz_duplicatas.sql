-- Trade bills on pre-printed forms. 34301: a note of two "CA" titles, one still to print
-- ("G", an amount whose words carry an accent) and one printed ("I"); 34302: a note whose
-- order has a three-installment payment condition and no title.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, valor_total, total_produtos) VALUES
  (34301, 2, 34301, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 1001, 'I', 'A', 2353.25, 2353.25);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, id_especie_cobranca, situacao_duplicata) VALUES
  (34301, 2, '34301-1', 1, 1001, DATE '2026-12-01', DATE '2026-12-31', 1503.25, 34301, 23002, 'G'),
  (34302, 2, '34301-2', 2, 1001, DATE '2026-12-01', DATE '2027-01-30', 850.00, 34301, 23002, 'I');
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (34301, 34301), (34302, 34301);

INSERT INTO kovra_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES
  (34300, 1, 30), (34300, 2, 60), (34300, 3, 90);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  numero_pedido, situacao, despesa_adicional, codigo_condicao_pagamento) VALUES
  (34302, 2, 1001, 1, DATE '2026-12-01', 34302, 'F', 0, 34300);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_pedido, valor_total, total_produtos) VALUES
  (34302, 2, 34302, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 1001, 'I', 'A', 34302, 900.00, 900.00);
