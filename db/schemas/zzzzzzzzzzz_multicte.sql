-- The transport-management integration of the invoiced load lists: one row per cargo of a
-- load list at the service (its MDF-e and its cancellation), the orders' rows of
-- kovra_ven.item_multicte (made by the send, before any CT-e exists), the company's API
-- row and branch code, and what the cargo request reads of carriers, fleet and products.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_romaneio_multicte;
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_multicte;

CREATE TABLE IF NOT EXISTS kovra_ven.romaneio_multicte (
  id_romaneio_multicte         numeric(10) PRIMARY KEY,
  sequencial_romaneio          numeric(10) NOT NULL,
  protocolo_integracao         numeric(12),
  situacao_carga_multicte      varchar(30),    -- the name of the service's situation value
  mdfe_numero                  numeric(9),
  mdfe_serie                   varchar(3),
  mdfe_chave_acesso            varchar(44),
  mdfe_data_emissao            oracle.date,
  mdfe_situacao                varchar(1),
  mdfe_pdf                     bytea,
  situacao_cancelamento        varchar(1),     -- E requested, R refused, C cancelled (history)
  data_cancelamento            oracle.date,
  usuario_cancelamento         varchar(100),
  motivo_cancelamento          varchar(1000),
  motivo_rejeicao_cancelamento varchar(1000)
);
CREATE INDEX IF NOT EXISTS romaneio_multicte_romaneio ON kovra_ven.romaneio_multicte (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS romaneio_multicte_protocolo ON kovra_ven.romaneio_multicte (protocolo_integracao);

-- An order's row exists from the send on; its CT-e key comes with the retrieval.
ALTER TABLE kovra_ven.item_multicte ALTER COLUMN cte_chave_acesso DROP NOT NULL;
CREATE INDEX IF NOT EXISTS item_multicte_romaneio ON kovra_ven.item_multicte (sequencial_romaneio, sequencial_pedido);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS id_integracao_api_multi_cte   numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_filial_integ_multi_cte numeric(10);

-- The call log keeps the integration's own descriptions and its creation date.
ALTER TABLE kovra_mat.integracao_log
  ADD COLUMN IF NOT EXISTS campo1           varchar(200),
  ADD COLUMN IF NOT EXISTS data_criacao_log oracle.date;
ALTER TABLE kovra_mat.integracao_log ALTER COLUMN identificador TYPE varchar(500);

ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS rntrc               varchar(20),
  ADD COLUMN IF NOT EXISTS liberacao_pagamento numeric(1) DEFAULT 0;

ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS renavam         varchar(20),
  ADD COLUMN IF NOT EXISTS rntrc           varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_carroceria varchar(2);
-- The fleet type's vehicle-model code at the transport-management service.
ALTER TABLE kovra_fro.tipo_frota ADD COLUMN IF NOT EXISTS codigo_integracao_multi_cte varchar(30);

-- The odometer at the load list's departure and return.
ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS km_inicial numeric(12,2),
  ADD COLUMN IF NOT EXISTS km_final   numeric(12,2);

-- How a product travels (chilled, frozen): the cargo type of the load.
CREATE TABLE IF NOT EXISTS kovra_ven.tipo_conservacao (
  id_tipo_conservacao numeric(6) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS id_tipo_conservacao numeric(6);

-- Material groups and the material's own unit weights.
CREATE TABLE IF NOT EXISTS kovra_mat.grupo (
  codigo_grupo numeric(6) PRIMARY KEY,
  nome         varchar(60) NOT NULL
);
ALTER TABLE kovra_mat.material
  ADD COLUMN IF NOT EXISTS codigo_grupo numeric(6),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_bruto   numeric(15,4);

-- A re-delivery of an order: "F" once it is finished on its re-delivery load list.
ALTER TABLE kovra_ven.controle_pedido_entregas ADD COLUMN IF NOT EXISTS situacao varchar(1);
