-- What the checks of a return file found; tipo 'O' is mandatory and blocks the import.
CREATE SEQUENCE kovra_ven.sq_romaneio_divergencia;
CREATE TABLE kovra_ven.romaneio_divergencia (
  id_romaneio_divergencia numeric(12) PRIMARY KEY,
  sequencial_romaneio     numeric(10) NOT NULL,
  tipo                    varchar(1) NOT NULL,
  descricao               varchar(400)
);
CREATE INDEX romaneio_divergencia_romaneio ON kovra_ven.romaneio_divergencia (sequencial_romaneio);
