-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/faturamento/guias_vendix_ii.sql
\endif
