-- What the return notes of the long forms print of the order: its item's billing description,
-- and the nature of operation a return of a sale takes.
ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(200);
ALTER TABLE kovra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS codigo_natureza_reversa numeric(6,1);
-- The return's own observation, which some forms print in place of the incoming note's.
ALTER TABLE kovra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS observacao varchar(2000);
-- The installation's fiscal-post code that Roscalia's return note prints.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS codigo_posto_fiscal varchar(20);
-- Sabrino's return note: the batches of a returned item with their stock-ledger entries, the
-- product lines, the city and state of a producer's farm, and the installation's registration
-- text and the sentence that closes its packaging declaration.
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric(10) PRIMARY KEY,
  id_devolucao_cliente_item      numeric(10) NOT NULL,
  sequencial_conta_corrente      numeric(12),
  numero_lote                    varchar(30)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_lote_item ON kovra_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);
CREATE TABLE IF NOT EXISTS kovra_ven.linha (
  sequencial_linha numeric(10) PRIMARY KEY,
  descricao        varchar(60)
);
ALTER TABLE kovra_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf     varchar(2);
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS inscricao_devolucao  varchar(100),
  ADD COLUMN IF NOT EXISTS declaracao_devolucao varchar(200);
