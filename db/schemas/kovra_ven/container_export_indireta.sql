CREATE TABLE kovra_ven.container_export_indireta (
  sequencial_container numeric(10) NOT NULL,
  chave_nfe            varchar(44),
  numero_re            varchar(20)
);
CREATE INDEX container_export_indireta_container ON kovra_ven.container_export_indireta (sequencial_container);
