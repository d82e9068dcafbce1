-- The demo's slip types that left the bank's own fields out: Bradesco's agreement type takes
-- its bank's agency, wallet, our-number and account, and the value-and-due-date types (and
-- Caixa's SIGCB) their bank's our-number, from the barcode (type 0) and from the typed line
-- (type 1, which carries the free field in three runs: positions 5-9, 11-20 and 22-31).
INSERT INTO kovra_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo, descricao,
    posicao, tamanho, tipo) VALUES
  (133301, 36301, NULL, 2, 'AGENCIA', 'Agência', 20, 4, 0),
  (133302, 36301, NULL, 3, 'CARTEIRA', 'Carteira', 24, 2, 0),
  (133303, 36301, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 26, 11, 0),
  (133304, 36301, NULL, 5, 'CONTA', 'Conta', 37, 7, 0),
  (133305, 36301, NULL, 1, 'AGENCIA', 'Agência', 5, 4, 1),
  (133306, 36301, NULL, 2, 'CARTEIRA', 'Carteira', 9, 1, 1),
  (133307, 36301, NULL, 3, 'CARTEIRA', 'Carteira', 11, 1, 1),
  (133308, 36301, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 12, 9, 1),
  (133309, 36301, NULL, 5, 'NOSSO_NUMERO', 'Nosso número', 22, 2, 1),
  (133310, 36301, NULL, 6, 'CONTA', 'Conta', 24, 7, 1),
  -- Banco do Brasil, agreement of 6 positions: the agreement and its sequence
  (133311, 132001, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 20, 11, 0),
  (133312, 132001, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 5, 5, 1),
  (133313, 132001, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 11, 6, 1),
  -- Santander
  (133314, 132003, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 28, 13, 0),
  (133315, 132003, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 14, 7, 1),
  (133316, 132003, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 22, 6, 1),
  -- Caixa SIGCB: the three runs of the sequence, without the constants between them
  (133317, 132004, NULL, 9, 'NOSSO_NUMERO', 'Nosso número', 27, 3, 0),
  (133318, 132004, NULL, 10, 'NOSSO_NUMERO', 'Nosso número', 31, 3, 0),
  (133319, 132004, NULL, 11, 'NOSSO_NUMERO', 'Nosso número', 35, 9, 0),
  (133320, 132004, NULL, 9, 'NOSSO_NUMERO', 'Nosso número', 13, 3, 1),
  (133321, 132004, NULL, 10, 'NOSSO_NUMERO', 'Nosso número', 17, 3, 1),
  (133322, 132004, NULL, 11, 'NOSSO_NUMERO', 'Nosso número', 22, 9, 1),
  (133323, 132005, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 27, 3, 0),
  (133324, 132005, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 31, 3, 0),
  (133325, 132005, NULL, 5, 'NOSSO_NUMERO', 'Nosso número', 35, 9, 0),
  (133326, 132005, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 13, 3, 1),
  (133327, 132005, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 17, 3, 1),
  (133328, 132005, NULL, 5, 'NOSSO_NUMERO', 'Nosso número', 22, 9, 1),
  -- HSBC CNR
  (133329, 132011, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 27, 13, 0),
  (133330, 132011, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 13, 8, 1),
  (133331, 132011, NULL, 4, 'NOSSO_NUMERO', 'Nosso número', 22, 5, 1),
  -- Safra
  (133332, 132013, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 35, 9, 0),
  (133333, 132013, NULL, 3, 'NOSSO_NUMERO', 'Nosso número', 22, 9, 1);
