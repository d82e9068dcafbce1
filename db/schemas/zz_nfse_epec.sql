-- Who created a note and when, as the EPEC contingency list shows it.
ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao    oracle.date;
