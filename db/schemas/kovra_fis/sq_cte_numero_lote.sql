CREATE SEQUENCE kovra_fis.sq_cte_numero_lote START WITH 30100;
