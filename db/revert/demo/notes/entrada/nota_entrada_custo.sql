-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../../../demo/revert/demo/notes/entrada/nota_entrada_custo.sql
\endif
