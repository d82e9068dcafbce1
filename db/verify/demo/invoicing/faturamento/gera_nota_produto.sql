-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/invoicing/faturamento/gera_nota_produto.sql
\endif
