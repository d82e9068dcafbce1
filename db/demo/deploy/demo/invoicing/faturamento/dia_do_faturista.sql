\ir ../../../../invoicing/faturamento/dia_do_faturista.sql
