-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/e2e32.sql
\endif
