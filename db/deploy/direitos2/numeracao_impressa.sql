-- The notes numbered as they print on the company's forms and the invoicing run's notes take
-- their numbers through the one routine, under its lock.
\ir ../../packages/kovra_mat/gerar_numero_nfe.sql
\ir ../../packages/kovra_ven/pkg_nota_saida.sql
