-- Remittance and return files that carried the instructions.
CREATE TABLE kovra_fin.remessa (
  sequencial_remessa numeric(10) PRIMARY KEY,
  numero_remessa     numeric(10),
  data_remessa       oracle.date
);
