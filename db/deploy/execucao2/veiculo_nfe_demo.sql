-- Demo rows, only in a database made with the demo (kovra-db create --demo, the checkout's
-- template); the script is the demo's own (db/demo/, the package kovra-demo).
\if :{?demo}
\ir ../../demo/deploy/execucao2/veiculo_nfe_demo.sql
\endif
