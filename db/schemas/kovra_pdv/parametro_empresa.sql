CREATE TABLE kovra_pdv.parametro_empresa (
  codigo_empresa          numeric(6) PRIMARY KEY,
  sat_id_modelo_documento numeric(10)
);
