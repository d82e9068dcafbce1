-- Sabrino's return note: the batches of a returned item with their stock-ledger entries, the
-- product lines, the city and state of a producer's farm, and the installation's registration
-- text and the sentence that closes its packaging declaration.
CREATE TABLE kovra_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric(10) PRIMARY KEY,
  id_devolucao_cliente_item      numeric(10) NOT NULL,
  sequencial_conta_corrente      numeric(12),
  numero_lote                    varchar(30)
);
CREATE INDEX devolucao_cliente_item_lote_item ON kovra_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);
