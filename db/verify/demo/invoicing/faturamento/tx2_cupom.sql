-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/faturamento/tx2_cupom.sql
\endif
