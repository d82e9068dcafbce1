CREATE TABLE kovra_pec.recepcao_gado (
  id_recepcao_gado     numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10) NOT NULL,
  data_recepcao        oracle.date
);
