-- The ICMS/IPI and PIS/COFINS ledger periods; a closed one locks the notes entered in it.
CREATE TABLE kovra_fis.apuracao_icms (
  id_apuracao_icms numeric(10) PRIMARY KEY,
  codigo_empresa   numeric(6) NOT NULL,
  data_inicial     oracle.date NOT NULL,
  data_final       oracle.date NOT NULL,
  data_fechamento  oracle.date
);
