-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/faturamento/dia_do_faturista.sql
\endif
