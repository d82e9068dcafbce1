CREATE TABLE kovra_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric(10) PRIMARY KEY,
  id_mdfe                    numeric(10) NOT NULL,
  id_cidade                  numeric(10)
);
