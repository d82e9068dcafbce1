CREATE TABLE kovra_pdv.parametros_venda (
  codigo_empresa numeric(6) PRIMARY KEY,
  serie          numeric(3)
);
