-- Load-list freight: what the carrier is paid and the customer charged, from the carrier's
-- calculation and destination price tables (by sector, fleet type, weight and km bands) or
-- typed per kg; shared among the orders, with the ICMS retention of interstate orders;
-- and the pallets each order goes out on.

ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_setor_entrega         numeric(10),
  ADD COLUMN IF NOT EXISTS km_total_viagem_roteirizacao numeric(15,2);   -- from the route planner

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS valor_frete                  numeric(15,4),   -- charged to the customer, per kg
  ADD COLUMN IF NOT EXISTS valor_frete_pagar            numeric(15,2),   -- the order's share of the carrier's freight
  ADD COLUMN IF NOT EXISTS rateio_frete                 numeric(1),      -- takes part in the apportionment (null: yes)
  ADD COLUMN IF NOT EXISTS frete_valor_servico_retencao numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete_base_icms_retencao     numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete_aliquota_icms_retencao numeric(7,2),
  ADD COLUMN IF NOT EXISTS frete_valor_icms_retencao    numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete_cfop_retencao          numeric(6),
  ADD COLUMN IF NOT EXISTS quantidade_pallet            numeric(6);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS validar_frete_prev_realizado numeric(1) DEFAULT 0,   -- 1: "Fechar Frete" stays hidden
  ADD COLUMN IF NOT EXISTS retencao_icms_frete          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_aliquota numeric(7,2),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_cfop     numeric(6),
  ADD COLUMN IF NOT EXISTS ativar_controle_pallet       numeric(1) DEFAULT 0;

ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_fechamento_frete_venda numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS cidade           varchar(60),
  ADD COLUMN IF NOT EXISTS id_setor_entrega numeric(10);   -- where the customer is delivered by default
ALTER TABLE kovra_ven.container
  ADD COLUMN IF NOT EXISTS id_container numeric(10),
  ADD COLUMN IF NOT EXISTS valor_frete  numeric(15,4);
ALTER TABLE kovra_fro.tipo_frota ADD COLUMN IF NOT EXISTS capacidade_kg numeric(15,3);
ALTER TABLE kovra_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_pallet_expedicao numeric(12);

CREATE TABLE IF NOT EXISTS kovra_ven.setor_entrega (
  id_setor_entrega     numeric(10) PRIMARY KEY,
  codigo_setor_entrega numeric(10) UNIQUE,
  descricao            varchar(60)
);
ALTER TABLE kovra_ven.setor_entrega ADD COLUMN IF NOT EXISTS distancia_km numeric(15,2);

CREATE TABLE IF NOT EXISTS kovra_fro.tipo_despesa (
  id_tipo_despesa numeric(10) PRIMARY KEY,
  descricao       varchar(60)
);

-- Destination price tables. TIPO_CALCULO_FRETE 0: items per delivery sector with fleet
-- prices; 1: km bands (read through V_FRETE_DESTINO_FAIXA_KM).
CREATE TABLE kovra_ven.preco_frete_destino (
  id_preco_frete_destino numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  tipo_calculo_frete     numeric(1) DEFAULT 0
);
-- TIPO_VALOR: 'F' closed value, 'P' per kg, 'C' combined (closed up to an agreed weight),
-- 'K' weight bands, 'M' km bands, 'FB' closed value with km and weight bonus.
CREATE TABLE kovra_ven.preco_frete_destino_item (
  id_preco_frete_destino_item numeric(10) PRIMARY KEY,
  id_preco_frete_destino      numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino,
  id_setor_entrega            numeric(10),
  tipo_valor                  varchar(2)
);
CREATE TABLE kovra_ven.preco_frete_destino_frota (
  id_preco_frete_destino_frota numeric(10) PRIMARY KEY,
  id_preco_frete_destino_item  numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino_item,
  id_tipo_frota                numeric(6) NOT NULL,
  valor                        numeric(15,4),
  peso_maximo                  numeric(15,3)   -- the agreed weight of a combined price
);
-- TIPO 'R': above the capacity the real (gross) weight counts; 'C': the fleet's capacity.
CREATE TABLE kovra_ven.preco_frete_faixa_km (
  id_preco_frete_faixa_km      numeric(10) PRIMARY KEY,
  id_preco_frete_destino_frota numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino_frota,
  faixa_km_inicial             numeric(15,2),
  faixa_km_final               numeric(15,2),
  fator                        numeric(15,4),
  tipo                         varchar(1),
  valor_bonus_km               numeric(15,4),
  valor_bonus_km_peso          numeric(15,4),
  valor_tarifa                 numeric(15,2),
  valor_km                     numeric(15,4)
);
CREATE TABLE kovra_ven.preco_frete_faixa_kg (
  id_preco_frete_faixa_kg      numeric(10) PRIMARY KEY,
  id_preco_frete_destino_frota numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino_frota,
  peso_inicial                 numeric(15,3),
  peso_final                   numeric(15,3),
  valor                        numeric(15,4)
);

-- A carrier's freight calculation: its price table and the expenses it pays.
CREATE TABLE kovra_ven.calculo_frete (
  id_calculo_frete            numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  id_preco_frete_destino      numeric(10) REFERENCES kovra_ven.preco_frete_destino,
  id_tipo_despesa             numeric(10),
  valor_entrega               numeric(15,2),   -- delivery fee per thousand
  quantidade_entrega          numeric(6),      -- deliveries included before the fee
  utiliza_despesas_pedagio    numeric(1) DEFAULT 0,
  utiliza_despesas_seguro     numeric(1) DEFAULT 0,
  utiliza_despesas_descarga   numeric(1) DEFAULT 0,
  utiliza_despesas_adicionais numeric(1) DEFAULT 0,
  valor_pedagio               numeric(15,2),
  valor_seguro                numeric(15,2),
  valor_despesas_adicionais   numeric(15,2),
  permite_alterar_pedagio     numeric(1) DEFAULT 0,
  permite_alterar_seguro      numeric(1) DEFAULT 0,
  permite_alterar_descarga    numeric(1) DEFAULT 0,
  permite_alterar_desp_adicio numeric(1) DEFAULT 0,
  valor_descarga_tonelada     numeric(15,2),
  desconsiderar_capacidade    numeric(1) DEFAULT 0   -- 1: unloading always by gross weight
);
-- The calculation a carrier is paid by, per company (a second one for transshipments).
CREATE TABLE kovra_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric(10) PRIMARY KEY,
  sequencial_transportadora     numeric(10) NOT NULL,
  codigo_empresa                numeric(6) NOT NULL,
  id_calculo_frete              numeric(10) REFERENCES kovra_ven.calculo_frete,
  id_calculo_transbordo         numeric(10) REFERENCES kovra_ven.calculo_frete,
  UNIQUE (sequencial_transportadora, codigo_empresa)
);
CREATE SEQUENCE kovra_ven.sq_preco_frete_destino START 22000;
CREATE SEQUENCE kovra_ven.sq_calculo_frete START 22000;
CREATE SEQUENCE kovra_ven.sq_transportadora_frete_venda START 22000;

-- The km bands of km-band price tables, per table and fleet type.
CREATE VIEW kovra_ven.v_frete_destino_faixa_km AS
SELECT d.id_preco_frete_destino, f.id_tipo_frota, i.id_setor_entrega, k.faixa_km_inicial distancia_inicial,
       k.faixa_km_final distancia_km_viagem, k.valor_tarifa, k.valor_km
  FROM kovra_ven.preco_frete_destino d
  JOIN kovra_ven.preco_frete_destino_item i ON i.id_preco_frete_destino = d.id_preco_frete_destino
  JOIN kovra_ven.preco_frete_destino_frota f ON f.id_preco_frete_destino_item = i.id_preco_frete_destino_item
  JOIN kovra_ven.preco_frete_faixa_km k ON k.id_preco_frete_destino_frota = f.id_preco_frete_destino_frota
 WHERE d.tipo_calculo_frete = 1;

CREATE INDEX IF NOT EXISTS container_pedido ON kovra_ven.container (sequencial_pedido);
-- The entry batch (box) an order item's batch row took.
ALTER TABLE kovra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS id_lote_entrada numeric(12);
-- Edit mask of tax numbers on the freight forms.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);
-- Suppliers: the entity each supplier code stands for (the posting rule of a warehouse's
-- return note reads the warehouse administrator's supplier code).
CREATE TABLE IF NOT EXISTS kovra_mat.fornecedor (
  codigo_fornecedor numeric(10) PRIMARY KEY,
  id_entidade       numeric(10)
);
