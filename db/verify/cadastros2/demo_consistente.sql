-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/cadastros2/demo_consistente.sql
\endif
