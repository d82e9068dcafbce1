CREATE TABLE kovra_nfe.item_nota_fiscal_di (
  id_item_nota_fiscal numeric(12) PRIMARY KEY REFERENCES kovra_nfe.item_nota_fiscal(id_item_nota_fiscal) ON DELETE CASCADE,
  numero_di           varchar(15),
  data_di             oracle.date,
  local_desembaraco   varchar(60),
  uf_desembaraco      varchar(2),
  data_desembaraco    oracle.date,
  via_transporte      numeric(2),
  valor_afrmm         numeric(15,2),
  intermedio          numeric(1),
  codigo_exportador   varchar(60)
);
