\ir ../../../../invoicing/faturamento/lumaris.sql
