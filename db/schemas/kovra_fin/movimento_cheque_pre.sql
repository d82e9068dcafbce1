CREATE TABLE kovra_fin.movimento_cheque_pre (
  sequencial_movimento_cheque numeric(10) PRIMARY KEY,
  sequencial_cheque_pre       numeric(10) NOT NULL,
  tipo                        numeric(2),
  id_motivo_devolucao         numeric(5),
  data_movimento              oracle.date
);
