-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/notes/entrada/nota_entrada.sql
\endif
