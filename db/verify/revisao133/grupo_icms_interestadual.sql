-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/revisao133/grupo_icms_interestadual.sql
\endif
