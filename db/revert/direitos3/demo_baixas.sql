-- (the bank rows' check of their movement runs at once, so that the demo's later reverts may
-- empty the table in the same transaction)
SET CONSTRAINTS ALL IMMEDIATE;
UPDATE kovra_fin.recebimento_titulo SET sequencial_movimento_bancario = NULL, sequencial_movimento = NULL
 WHERE sequencial_recebimento = 36002;
UPDATE kovra_fin.recebimento_titulo SET sequencial_movimento_bancario = 36001, sequencial_movimento = 36001
 WHERE sequencial_recebimento = 36500;
DELETE FROM kovra_fin.movimento_bancario WHERE sequencial_movimento_bancario IN (36002, 36500);
DELETE FROM kovra_fin.recebimento_fatura WHERE sequencial_recebimento_fatura IN (36003, 36004);
