\ir ../../../../demo/invoicing/faturamento/dia_do_faturista.sql
