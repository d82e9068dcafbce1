-- fails (division by zero) while a title settled by hand has no settlement row or a bank row no receivables movement
-- the demo's rows only where the demo was deployed
\if :{?demo}
SELECT 1 / (count(*) = 2)::int FROM kovra_fin.recebimento_fatura WHERE sequencial_recebimento_fatura IN (36003, 36004);
\endif
SELECT 1 / (count(*) = 0)::int FROM kovra_fin.recebimento_titulo r
  LEFT JOIN kovra_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
 WHERE m.sequencial_movimento_bancario IS NULL OR m.origem IS DISTINCT FROM 'R';
