-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/entrada/alcada_aprovacao_demo.sql
\endif
