-- fails (division by zero) while a settled title has no settlement rows or a bank row no movement of its value
SELECT 1 / (count(*) = 0)::int FROM kovra_fin.titulo_receber t
 WHERE t.data_baixa IS NOT NULL AND (SELECT b.data_baixa FROM kovra_fin.baixa_de_recebimentos(t.sequencial_titulo_receber) b) IS NULL;
SELECT 1 / (count(*) = 0)::int FROM kovra_fin.recebimento_titulo r
  LEFT JOIN kovra_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
 WHERE m.sequencial_movimento_bancario IS NULL OR m.origem IS DISTINCT FROM 'R';
