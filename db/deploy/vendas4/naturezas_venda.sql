-- Demo rows, only in a database made with the demo: the natures of operation of the CFOPs the
-- demo's sales take.
\if :{?demo}
\ir ../../demo/invoicing/faturamento/naturezas_venda.sql
\endif
