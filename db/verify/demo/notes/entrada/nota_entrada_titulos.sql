-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/notes/entrada/nota_entrada_titulos.sql
\endif
