-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/freight/logistica/romaneio_detalhe.sql
\endif
