-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/finance/receber/boletos_titulos.sql
\endif
