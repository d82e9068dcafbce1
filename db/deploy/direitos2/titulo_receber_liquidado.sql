-- A receivable's settlement only from its settlement rows, a settled title fixed, a bank
-- movement kept and reversed instead of deleted.
ALTER TABLE kovra_fin.movimento_bancario ADD COLUMN movimento_estornado numeric(10);
COMMENT ON COLUMN kovra_fin.movimento_bancario.movimento_estornado IS 'the movement this one reverses';
\ir ../../packages/kovra_fin/liquidacao.sql
\ir ../../seguranca/titulo_receber.sql
