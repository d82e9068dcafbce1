-- The invoicing screen's day counters: the notes of the billing day, and the NF-e in
-- contingency still awaiting authorisation, indexed.
\ir ../../schemas/kovra_mat/indices/nota_saida_saida.sql
\ir ../../schemas/kovra_nfe/indices/nota_fiscal_contingencia.sql
