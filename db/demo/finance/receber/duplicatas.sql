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

-- Sabrino: 34303, a note of a 1.000,00 title under index 34300 (factor 1,5) and a 400,00
-- title without an index.
INSERT INTO kovra_fin.indice (codigo_indice, descricao, valor_indice) VALUES (34300, 'INDICE DE CORRECAO', 1.5);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, valor_total, total_produtos) VALUES
  (34303, 2, 34303, '1', 'NF', DATE '2026-12-01', DATE '2026-12-01', 1001, 'I', 'A', 1400.00, 1400.00);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, id_especie_cobranca, situacao_duplicata, codigo_indice,
  mora_diaria) VALUES
  (34303, 2, '34303-1', 1, 1001, DATE '2026-12-01', DATE '2026-12-01', 1000.00, 34303, 23002, 'G', 34300, 1.25),
  (34304, 2, '34303-2', 2, 1001, DATE '2026-12-01', DATE '2027-01-15', 400.00, 34303, 23002, 'G', NULL, 0.50);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (34303, 34303), (34304, 34303);

-- Roscalia: 34305, a title of a point-of-sale sale of rural property 34300 with two
-- observation rows, its due date on presentation.
INSERT INTO kovra_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade, cep, uf) VALUES
  (34300, 'PR-0345678', 'ESTRADA DA SERRA, KM 12', 'RIO VERDE', '75900-000', 'GO');
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, id_especie_cobranca, situacao_duplicata) VALUES
  (34305, 2, '34305-1', 1, 1001, DATE '2026-12-01', DATE '2026-12-01', 320.40, 23002, 'G');
INSERT INTO kovra_fin.venda_pdv (id_venda_pdv, sequencial_titulo_receber, id_propriedade) VALUES (34300, 34305, 34300);
INSERT INTO kovra_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
  observacao2, observacao3, observacao4) VALUES
  (34301, 34305, '1', 'BOI', 'ARROBA', 12.5), (34302, 34305, '2', 'VACA', 'ARROBA', 8);
