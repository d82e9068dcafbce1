-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/freight/logistica/monitoramento_ravex.sql
\endif
