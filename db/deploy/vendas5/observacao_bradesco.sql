-- Demo rows, only in a database made with the demo: Bradesco's slip observation with a blank
-- before the abatement, and the homologation that reads it.
\if :{?demo}
\ir ../../demo/finance/receber/observacao_bradesco.sql
\endif
