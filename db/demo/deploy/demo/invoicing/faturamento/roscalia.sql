\ir ../../../../invoicing/faturamento/roscalia.sql
