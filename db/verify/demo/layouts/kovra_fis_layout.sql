-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/layouts/kovra_fis_layout.sql
\endif
