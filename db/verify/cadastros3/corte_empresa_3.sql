-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/cadastros3/corte_empresa_3.sql
\endif
