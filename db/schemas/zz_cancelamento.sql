-- Transfer of shipped boxes between orders when a note is cancelled for a new invoicing:
-- the label-control record of each move, the receiving-consistency rows of a box and the
-- category switch that keeps them.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_controle_etiqueta START 1000;
CREATE TABLE IF NOT EXISTS kovra_ven.controle_etiqueta (
  id_controle_etiqueta      numeric(12) PRIMARY KEY,
  numero_caixa              varchar(20),
  sequencial_pedido_origem  numeric(10),
  sequencial_pedido_destino numeric(10),
  data_transferencia        oracle.date,
  usuario_transferencia     varchar(30)
);
CREATE INDEX IF NOT EXISTS controle_etiqueta_caixa ON kovra_ven.controle_etiqueta (numero_caixa);

CREATE TABLE IF NOT EXISTS kovra_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric(12) PRIMARY KEY,
  numero_caixa                  varchar(20),
  sequencial_pedido             numeric(10),
  id_item_pedido_lote           numeric(12),
  sequencial_item_pedido        numeric(10)
);
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS id_lote_validade numeric(12);
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS id_item_prateleira numeric(12);
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10);
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS data_devolucao oracle.date;
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS conta_corrente_cancelada numeric(1);
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS liberado numeric(1);
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);
