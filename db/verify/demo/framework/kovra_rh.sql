-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/framework/kovra_rh.sql
\endif
