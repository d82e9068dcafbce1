-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/layouts/layouts.sql
\endif
