-- The previous body of kovra_fin.titulo_receber_criacao is in git (db/packages/kovra_fin/titulos_receber.sql
-- as the change before this one deployed it); reverting leaves the current one.
SELECT 1;
