-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/edoc/documentos_autorizados.sql
\endif
