-- Packed batches: one row per weighed box or piece of an order item.
CREATE SEQUENCE kovra_ven.sq_item_pedido_lote START WITH 1000;
CREATE TABLE kovra_ven.item_pedido_lote (
  id_item_pedido_lote       numeric(12) PRIMARY KEY,
  sequencial_item_pedido    numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido(sequencial_item_pedido) ON DELETE CASCADE,
  sequencial_produto        numeric(10) REFERENCES kovra_ven.produto(sequencial_produto),
  codigo_almoxarifado       numeric(5),
  peso                      numeric(15,3),   -- gross
  peso_embalagem            numeric(15,3),
  distribuido               numeric(1) DEFAULT 0,
  id_item_saida_produto     numeric(12),
  id_lote_validade          numeric(12),
  id_item_prateleira        numeric(12),
  sequencial_conta_corrente numeric(10),
  data_devolucao            oracle.date,
  conta_corrente_cancelada  numeric(1),
  liberado                  numeric(1),
  usuario_criacao           varchar(30),
  sequencial_pedido         numeric(10),
  id_lote_entrada           numeric(12),   -- The entry batch (box) an order item's batch row took.
  id_lote                   varchar(60),
  numero_caixa              varchar(20),
  data_producao             oracle.date,
  quantidade                numeric(15,4),
  data_movimentacao         oracle.date,
  -- Boxes the warehouse's file put on an order, kept apart so that undoing removes them.
  remessa_armazem           numeric(1) DEFAULT 0,
  id_item_recepcao_produto  numeric(10)
);
CREATE INDEX item_pedido_lote_item ON kovra_ven.item_pedido_lote (sequencial_item_pedido);
CREATE INDEX item_pedido_lote_saida ON kovra_ven.item_pedido_lote (id_item_saida_produto);
