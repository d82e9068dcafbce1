CREATE SEQUENCE kovra_fis.sq_mdfe_seguro_averbacao START WITH 25360;
CREATE TABLE kovra_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric(10) PRIMARY KEY,
  id_mdfe_seguro           numeric(10) NOT NULL,
  numero_averbacao         varchar(40)
);
