-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/revisao133/tipos_codbar_nosso_numero.sql
\endif
