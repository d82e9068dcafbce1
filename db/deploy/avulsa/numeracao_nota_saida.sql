-- The one routine that takes the number of a new outbound note for every path that numbers
-- one (the stand-alone note and the invoicing run), under one lock per company, species and
-- series.
\ir ../../packages/kovra_mat/gerar_numero_nfe.sql
