-- The indexes the clerks' filters need: dates of notes, incoming invoices and titles; title
-- number, client, supplier.
\ir ../../schemas/kovra_mat/indices/nota_saida.sql
\ir ../../schemas/kovra_nfe/indices/nota_fiscal.sql
\ir ../../schemas/kovra_mat/indices/nota_entrada.sql
\ir ../../schemas/kovra_fin/indices/titulo_receber.sql
\ir ../../schemas/kovra_fin/indices/titulo_pagar.sql
