-- Finished inventories (situation 2) lock notes entered before their count.
CREATE TABLE kovra_pcp.inventario (
  id_inventario       numeric(10) PRIMARY KEY,
  codigo_almoxarifado numeric(10),
  situacao            numeric(1),
  data_base_estoque   oracle.date,
  data_fim_contagem   oracle.date
);
