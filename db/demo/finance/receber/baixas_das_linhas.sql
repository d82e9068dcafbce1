-- Every bank settlement row has a receivables movement of its own value, and the settled demo
-- receivables are settled by their settlement rows: titles 36009 and 103103, once settled by
-- hand, take the one-title settlement their type and day say; the dollar title's partial
-- receipt and title 36511's receipt, which shared title 36012's movement, take movements of
-- their own. 36003 stays settled directly, as titles brought over from before the settlement
-- rows are.
INSERT INTO kovra_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
    data_pagamento, valor_bruto, valor_liquido, valor_cotacao, usuario) VALUES
  (36003, 36009, 36002, current_date - 10, current_date - 10, 2000.00, 2000.00, 1, 'FATURISTA'),
  (36004, 103103, 36001, current_date - 5, current_date - 5, 10.00, 10.00, 1, 'FATURISTA');
INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento, especie,
    valor, origem, codigo_empresa) VALUES
  (36002, 1, current_date - 2, '36010', 'DEP', 1000.00, 'R', 1),
  (36500, 1, current_date - 2, '36511', 'DEP', 1000.00, 'R', 1);
UPDATE kovra_fin.recebimento_titulo SET sequencial_movimento_bancario = 36002, sequencial_movimento = 36002
 WHERE sequencial_recebimento = 36002;
UPDATE kovra_fin.recebimento_titulo SET sequencial_movimento_bancario = 36500, sequencial_movimento = 36500
 WHERE sequencial_recebimento = 36500;
