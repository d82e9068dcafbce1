-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/notes/devolucao/devolucao.sql
\endif
