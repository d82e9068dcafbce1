-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/tributos/layout_categoria_venda.sql
\endif
