-- The settlement search: what is still to be received read once per open title, the fine,
-- interest and updated value worked out from it, and the due dates indexed.
\ir ../../packages/kovra_fin/liquidacao_rotinas.sql
\ir ../../views/kovra_fin_liquidacao.sql
\ir ../../schemas/kovra_fin/indices/titulo_receber_vencimento.sql
