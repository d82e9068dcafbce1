-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../demo/revert/cadastros3/corte_empresa_3.sql
\endif
