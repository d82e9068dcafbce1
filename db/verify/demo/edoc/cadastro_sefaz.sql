-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/cadastro_sefaz.sql
\endif
