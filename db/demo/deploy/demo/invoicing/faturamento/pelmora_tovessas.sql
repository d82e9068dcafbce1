\ir ../../../../invoicing/faturamento/pelmora_tovessas.sql
