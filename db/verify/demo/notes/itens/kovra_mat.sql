-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/notes/itens/kovra_mat.sql
\endif
