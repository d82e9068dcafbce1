-- Weighings: categories, a usable truck weighing (created yesterday at midnight: the
-- invoicing takes weighings of the last three days up to today at midnight), a cancelled
-- one without tare, an old one, and boning weighings of production order 2.
INSERT INTO kovra_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento) VALUES
  (1, 'EXPEDIÇÃO DE PRODUTOS', 1),
  (2, 'RECEBIMENTO DE GADO', 0);
INSERT INTO kovra_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, placa, tara, peso_bruto, cancelado) VALUES
  (1, 1, 1, trunc(oracle.sysdate()) - 1, 'ABC1D23', 15200, 42350, 0),
  (2, 1, 1, trunc(oracle.sysdate()) - 1, 'XYZ9K87', 0, 38000, 1),
  (3, 1, 1, trunc(oracle.sysdate()) - 10, 'QWE4R56', 14800, 40100, 0),
  (4, 1, 2, trunc(oracle.sysdate()) - 1, 'JKL7M89', 13900, 39800, 0);
INSERT INTO kovra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_pesagem, peso) VALUES
  (1, 2, NULL, trunc(oracle.sysdate()) - 1, 18.400),
  (2, 2, NULL, trunc(oracle.sysdate()) - 1, 17.950);
