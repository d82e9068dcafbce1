-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/mdfe.sql
\endif
