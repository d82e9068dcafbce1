-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/inutilizacao.sql
\endif
