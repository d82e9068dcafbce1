CREATE TABLE kovra_fis.mdfe_lacre (
  id_mdfe_lacre numeric(10) PRIMARY KEY,
  id_mdfe       numeric(10) NOT NULL,
  numero_lacre  varchar(20)
);
