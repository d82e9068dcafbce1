-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/pedidos/itens_pedido.sql
\endif
