-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/tributos/produtos_tributos.sql
\endif
