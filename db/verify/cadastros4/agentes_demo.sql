-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/cadastros4/agentes_demo.sql
\endif
