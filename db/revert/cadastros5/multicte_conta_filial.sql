-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../demo/revert/cadastros5/multicte_conta_filial.sql
\endif
