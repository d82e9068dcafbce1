CREATE SEQUENCE kovra_pdv.sq_numero_lote_nfe;
