-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../../demo/verify/demo/finance/receber/cheque_pre.sql
\endif
