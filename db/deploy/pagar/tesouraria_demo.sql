-- demo rows: the supervisor approves and pays the trade bills
-- (the demo's rows only in a database made with the demo: the package kovra-demo)
\if :{?demo}
\ir ../../demo/finance/pagar/tesouraria.sql
\endif
