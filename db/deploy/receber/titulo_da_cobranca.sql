-- A note's receivable takes its title species, commitment, bank and account from its collection
-- species where it lacks them; demo rows: the collection species carry their species and commitment.
\ir ../../packages/kovra_fin/titulos_receber.sql
-- (the demo's rows only in a database made with the demo: the package kovra-demo)
\if :{?demo}
\ir ../../demo/finance/receber/cobranca_especies.sql
\endif
