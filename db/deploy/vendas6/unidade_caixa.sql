-- Demo rows, only in a database made with the demo: the box among the units a product is
-- registered with.
\if :{?demo}
\ir ../../demo/invoicing/pedidos/unidade_caixa.sql
\endif
