-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/host/instrucao_pastas.sql
\endif
