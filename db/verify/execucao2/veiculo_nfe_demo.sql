-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/execucao2/veiculo_nfe_demo.sql
\endif
