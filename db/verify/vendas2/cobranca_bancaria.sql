-- Only where the demo was deployed.
\if :{?demo}
\ir ../../demo/verify/vendas2/cobranca_bancaria.sql
\endif
