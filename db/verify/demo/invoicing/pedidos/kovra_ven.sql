-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/pedidos/kovra_ven.sql
\endif
