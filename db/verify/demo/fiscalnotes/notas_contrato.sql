-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/fiscalnotes/notas_contrato.sql
\endif
