CREATE SEQUENCE kovra_nfe.sq_numero_lote;
