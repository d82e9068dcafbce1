-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/kovra_nfe.sql
\endif
