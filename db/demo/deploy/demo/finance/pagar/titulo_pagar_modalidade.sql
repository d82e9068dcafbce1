\ir ../../../../finance/pagar/titulo_pagar_modalidade.sql
