CREATE SEQUENCE kovra_fis.sq_mdfe_numero_lote;
