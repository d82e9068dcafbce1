-- The invoicing run's receivable titles carry the bank of their collection kind.
\ir ../../packages/kovra_fin/gera_titulo.sql
