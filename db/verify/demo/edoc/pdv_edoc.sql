-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/pdv_edoc.sql
\endif
