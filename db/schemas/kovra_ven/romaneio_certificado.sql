CREATE SEQUENCE kovra_ven.sq_romaneio_certificado;
CREATE TABLE kovra_ven.romaneio_certificado (
  id_romaneio_certificado        numeric(12) PRIMARY KEY,
  sequencial_romaneio            numeric(10) NOT NULL,
  certificado_sanitario_nacional varchar(30) NOT NULL
);
CREATE INDEX romaneio_certificado_romaneio ON kovra_ven.romaneio_certificado (sequencial_romaneio);
