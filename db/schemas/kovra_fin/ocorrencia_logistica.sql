CREATE TABLE kovra_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(10) PRIMARY KEY,
  id_historico_ocorrencia numeric(10)
);
