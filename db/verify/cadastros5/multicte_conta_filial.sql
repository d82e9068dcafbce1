-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/cadastros5/multicte_conta_filial.sql
\endif
