-- Only where the demo was deployed: a database without it has none of its rows to take back.
\if :{?demo}
\ir ../../../../demo/revert/demo/finance/receber/cheque_pre.sql
\endif
