-- The item's batches, cost objects, assets and import additions, its physical-reception
-- adjustments and the assets' locations.
CREATE SEQUENCE kovra_mat.sq_lote_validade;
CREATE TABLE kovra_mat.lote_validade (
  id_lote_validade          numeric(12) PRIMARY KEY,
  sequencial_item_entrada   numeric(10),
  lote                      varchar(30),
  data_validade             oracle.date,
  quantidade                numeric(15,4),
  etiqueta_impressa         numeric(1) DEFAULT 0,
  -- The item's batches: the product, the maker's batch number and references of each, and the
  -- batches moved to an item from another one.
  sequencial_produto        numeric(10),
  numero_lote_fabrica       varchar(30),
  documento                 varchar(30),
  referencia                varchar(30),
  referencia2               varchar(30),
  id_item_compra            numeric(12),
  id_devolucao_cliente_item numeric(12)
);
