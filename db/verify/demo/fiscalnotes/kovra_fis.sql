-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/fiscalnotes/kovra_fis.sql
\endif
