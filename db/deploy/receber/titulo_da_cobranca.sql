-- A note's receivable takes its title species, commitment, bank and account from its collection
-- species where it lacks them; demo rows: the collection species carry their species and commitment.
\ir ../../packages/kovra_fin/titulos_receber.sql
\ir ../../demo/finance/receber/cobranca_especies.sql
