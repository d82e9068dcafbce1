\ir ../../../../demo/invoicing/faturamento/roscalia.sql
