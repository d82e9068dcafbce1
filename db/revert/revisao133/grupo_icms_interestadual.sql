-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../demo/revert/revisao133/grupo_icms_interestadual.sql
\endif
