-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/cadastros/direitos_demo.sql
\endif
