-- Demo rows of finance/: two titles settled by hand settled by rows, every bank row on a
-- movement of its own value.
\ir ../../demo/finance/receber/baixas_das_linhas.sql
