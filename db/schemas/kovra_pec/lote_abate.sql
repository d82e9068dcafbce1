CREATE TABLE kovra_pec.lote_abate (
  id_lote_abate        numeric(10) PRIMARY KEY,
  data_abate           oracle.date,
  sequencia            numeric(10),
  id_ordem_compra_gado numeric(10)
);
