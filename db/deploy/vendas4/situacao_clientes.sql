-- Demo rows, only in a database made with the demo: every customer has a situation.
\if :{?demo}
\ir ../../demo/invoicing/pedidos/situacao_clientes.sql
\endif
