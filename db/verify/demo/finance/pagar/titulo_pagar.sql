-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/finance/pagar/titulo_pagar.sql
\endif
