-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../demo/revert/cadastros2/demo_consistente.sql
\endif
