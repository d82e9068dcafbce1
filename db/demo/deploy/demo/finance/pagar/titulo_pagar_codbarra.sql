\ir ../../../../finance/pagar/titulo_pagar_codbarra.sql
