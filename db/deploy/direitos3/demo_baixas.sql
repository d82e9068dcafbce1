-- Demo rows of finance/: every settled title settled by its rows, every bank row on a
-- movement of its own value.
\ir ../../demo/finance/receber/baixas_das_linhas.sql
