-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/freight/fretes/fretes_ctrc.sql
\endif
