CREATE TABLE kovra_pec.parametros (
  codigo_empresa numeric(6) PRIMARY KEY,
  id_grupo_icms  numeric(10)
);
