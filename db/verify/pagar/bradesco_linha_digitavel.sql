-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/pagar/bradesco_linha_digitavel.sql
\endif
