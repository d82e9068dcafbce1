-- Demo rows, only in a database made with the demo: the invoicing clerk's agent sells in her region.
\if :{?demo}
\ir ../../demo/invoicing/pedidos/regiao_agente_faturista.sql
\endif
