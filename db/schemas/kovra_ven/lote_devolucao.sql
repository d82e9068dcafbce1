CREATE TABLE kovra_ven.lote_devolucao (
  id_lote_devolucao         numeric(10) PRIMARY KEY,
  id_boletim_ocorrencia_dev numeric(10),
  data_fim_processo         oracle.date,
  usuario_fim_processo      varchar(30)
);
