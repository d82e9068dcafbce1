-- A company's export parameters: the edit masks of its sanitary certificates and of the
-- container numbers of its load lists.
CREATE TABLE kovra_ven.parametro_exportacao (
  codigo_empresa                numeric(6) PRIMARY KEY,
  mascara_certificado_sanitario varchar(60),
  mascara_numero_container      varchar(60)
);
