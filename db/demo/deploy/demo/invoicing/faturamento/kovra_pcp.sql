\ir ../../../../invoicing/faturamento/kovra_pcp.sql
