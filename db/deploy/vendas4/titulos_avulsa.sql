-- A stand-alone note's receivables: one title per instalment of its payment condition.
\ir ../../packages/kovra_mat/nota_avulsa.sql
