\ir ../../../../finance/pagar/pagamento.sql
