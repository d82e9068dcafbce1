-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/freight/logistica/ordem_carregamento.sql
\endif
