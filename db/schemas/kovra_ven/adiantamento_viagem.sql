CREATE TABLE kovra_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric(10) PRIMARY KEY,
  id_adiantamento_fornecedor numeric(10)
);
