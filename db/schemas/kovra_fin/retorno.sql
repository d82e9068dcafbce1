CREATE TABLE kovra_fin.retorno (
  sequencial_retorno numeric(10) PRIMARY KEY,
  data_retorno       oracle.date
);
