-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/freight/fretes/multicte.sql
\endif
