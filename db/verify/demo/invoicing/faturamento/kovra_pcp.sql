-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/faturamento/kovra_pcp.sql
\endif
