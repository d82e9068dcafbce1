CREATE TABLE kovra_fis.mdfe_ciot (
  id_mdfe_ciot  numeric(10) PRIMARY KEY,
  id_mdfe       numeric(10) NOT NULL,
  registro_ciot varchar(12),
  cnpj          varchar(18)
);
