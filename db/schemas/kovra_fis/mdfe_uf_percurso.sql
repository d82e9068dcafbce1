CREATE TABLE kovra_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric(10) PRIMARY KEY,
  id_mdfe             numeric(10) NOT NULL,
  uf                  varchar(2)
);
