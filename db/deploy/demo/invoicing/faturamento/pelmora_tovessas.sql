\ir ../../../../demo/invoicing/faturamento/pelmora_tovessas.sql
