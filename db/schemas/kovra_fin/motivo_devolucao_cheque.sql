CREATE TABLE kovra_fin.motivo_devolucao_cheque (
  id_motivo_devolucao numeric(5) PRIMARY KEY,
  descricao           varchar(100)
);
