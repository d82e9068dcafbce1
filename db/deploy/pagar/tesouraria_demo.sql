-- demo rows: the supervisor approves and pays the trade bills
\ir ../../demo/finance/pagar/tesouraria.sql
