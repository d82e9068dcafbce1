\ir ../../../../demo/finance/pagar/pagamento.sql
