-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/freight/logistica/liberacao_peso.sql
\endif
