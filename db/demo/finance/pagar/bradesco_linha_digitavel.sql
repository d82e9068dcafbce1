-- Bradesco's default slip type read from a typed line: the free field's agency, wallet,
-- our-number and account, as its barcode layout reads them (the line carries the free field
-- in three runs: positions 5-9, 11-20 and 22-31).
INSERT INTO kovra_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo, descricao,
    posicao, tamanho, tipo) VALUES
  (36311, 36300, NULL, 3, 'AGENCIA', 'Agência', 5, 4, 1),
  (36312, 36300, NULL, 4, 'CARTEIRA', 'Carteira', 9, 1, 1),
  (36313, 36300, NULL, 5, 'CARTEIRA', 'Carteira', 11, 1, 1),
  (36314, 36300, NULL, 6, 'NOSSO_NUMERO', 'Nosso número', 12, 9, 1),
  (36315, 36300, NULL, 7, 'NOSSO_NUMERO', 'Nosso número', 22, 2, 1),
  (36316, 36300, NULL, 8, 'CONTA', 'Conta', 24, 7, 1);
