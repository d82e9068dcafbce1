-- Demo rows, only in a database made with the demo: the products the demo's price table sells
-- carry their ICMS group.
\if :{?demo}
\ir ../../demo/invoicing/pedidos/grupo_icms_produtos.sql
\endif
