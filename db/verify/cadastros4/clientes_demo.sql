-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/cadastros4/clientes_demo.sql
\endif
