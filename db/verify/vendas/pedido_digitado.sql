-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/vendas/pedido_digitado.sql
\endif
