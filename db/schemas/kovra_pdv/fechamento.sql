CREATE TABLE kovra_pdv.fechamento (
  id_fechamento   numeric(10) PRIMARY KEY,
  sequencial_pdv  numeric(10) NOT NULL,
  data_fechamento timestamp NOT NULL
);
