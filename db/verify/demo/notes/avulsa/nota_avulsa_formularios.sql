-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/notes/avulsa/nota_avulsa_formularios.sql
\endif
