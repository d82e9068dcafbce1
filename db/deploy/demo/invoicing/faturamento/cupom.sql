\ir ../../../../demo/invoicing/faturamento/cupom.sql
