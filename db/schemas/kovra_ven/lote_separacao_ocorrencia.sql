-- A separation occurrence holds its pallet until it is reversed.
CREATE TABLE kovra_ven.lote_separacao_ocorrencia (
  id_lote_separacao_ocorrencia numeric(10) PRIMARY KEY,
  id_pallet                    numeric(12) NOT NULL,
  data_ocorrencia              oracle.date,
  data_estorno                 oracle.date
);
