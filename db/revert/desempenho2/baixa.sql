-- The index dropped; the routines' and the view's previous bodies are in git (the view and
-- VALOR_MULTA / VALOR_MORA / VALOR_ATUALIZADO read the same values either way, so the new
-- routines stay for them).
DROP INDEX IF EXISTS kovra_fin.titulo_receber_vencimento;
