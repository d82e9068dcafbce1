CREATE TABLE kovra_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric(10) PRIMARY KEY,
  data_abate               oracle.date,
  fechamento_data          oracle.date,   -- set when the accounting is closed
  situacao                 varchar(1)
);
