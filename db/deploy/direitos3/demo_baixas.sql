-- Demo rows of finance/: two titles settled by hand settled by rows, every bank row on a
-- movement of its own value.
-- (the demo's rows only in a database made with the demo: the package kovra-demo)
\if :{?demo}
\ir ../../demo/finance/receber/baixas_das_linhas.sql
\endif
