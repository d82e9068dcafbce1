\ir ../../../../demo/invoicing/faturamento/kovra_pcp.sql
