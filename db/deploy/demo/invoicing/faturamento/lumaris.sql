\ir ../../../../demo/invoicing/faturamento/lumaris.sql
