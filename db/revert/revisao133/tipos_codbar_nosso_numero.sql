-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../demo/revert/revisao133/tipos_codbar_nosso_numero.sql
\endif
