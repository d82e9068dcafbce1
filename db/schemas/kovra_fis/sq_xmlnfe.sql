CREATE SEQUENCE kovra_fis.sq_xmlnfe;
