-- The invoicing run's receivable titles are their order's representative's.
\ir ../../packages/kovra_fin/gera_titulo.sql
