CREATE TABLE kovra_pec.parametro_ordem_compra_gado (
  codigo_empresa             numeric(6) PRIMARY KEY,
  informar_guia_recolhimento numeric(1)
);
