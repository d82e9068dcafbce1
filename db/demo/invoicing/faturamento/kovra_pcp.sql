-- Production tables: table 1 turns rear quarters into picanha and rump (composition 'C'),
-- table 2 is a boning table whose order makes the barbecue kit.
INSERT INTO kovra_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao) VALUES
  (1, 1, 'C', trunc(oracle.sysdate()) - 1),
  (2, 1, 'D', trunc(oracle.sysdate()) - 1);
INSERT INTO kovra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, sif) VALUES
  (1, 1, 2, 1, 1234),
  (2, 2, 7, 1, 1234);
INSERT INTO kovra_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, sif) VALUES
  (1, 1, 3, 1234),
  (2, 1, 4, 1234);
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, peso, codigo_sif) VALUES
  (1, 1, 3, 1, 20.150, 1234),
  (2, 1, 3, 1, 19.870, 1234),
  (3, 1, 3, 1, 20.400, 1234),
  (4, 1, 4, 1, 25.300, 1234),
  (5, 1, 4, 1, 24.900, 1234);
