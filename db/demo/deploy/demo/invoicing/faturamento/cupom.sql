\ir ../../../../invoicing/faturamento/cupom.sql
