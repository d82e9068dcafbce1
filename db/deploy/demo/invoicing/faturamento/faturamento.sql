\ir ../../../../demo/invoicing/faturamento/faturamento.sql
