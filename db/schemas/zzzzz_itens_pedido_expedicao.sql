-- What an order item asks of the cold store and of the export: the boxes and pallets it
-- reserves in the sale chambers, its expedition criteria (production date, validity date or
-- lot), the sales orders (contracts) it may fulfil, and the sales quota of a product.

-- Chambers of a warehouse, the addresses in them and the pallets of boxes lying there.
CREATE TABLE IF NOT EXISTS kovra_mat.camara (
  id_camara            numeric(10) PRIMARY KEY,
  codigo_camara        numeric(10),
  descricao            varchar(60),
  codigo_almoxarifado  numeric(10),
  nao_disponivel_venda numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric(10) PRIMARY KEY,
  codigo_almoxarifado      numeric(10) NOT NULL,
  id_camara                numeric(10),
  descricao                varchar(60)
);
-- The chamber where a company's separation of loads happens: its boxes are not for sale.
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS id_camara_separacao numeric(10);
CREATE TABLE IF NOT EXISTS kovra_pcp.pallet (
  id_pallet                numeric(12) PRIMARY KEY,
  codigo_pallet            varchar(20),
  situacao                 varchar(1),   -- C closed, I in stock, E shipped
  id_endereco_almoxarifado numeric(10)
);
ALTER TABLE kovra_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS numero_caixa             varchar(20),
  ADD COLUMN IF NOT EXISTS id_pallet                numeric(12),
  ADD COLUMN IF NOT EXISTS id_endereco_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade               numeric(15,3),
  ADD COLUMN IF NOT EXISTS expedido                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelado                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_producao            oracle.date,
  ADD COLUMN IF NOT EXISTS data_etiqueta            oracle.date,
  ADD COLUMN IF NOT EXISTS data_impressa            oracle.date,
  ADD COLUMN IF NOT EXISTS data_validade            oracle.date;
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON kovra_pcp.lote_entrada (id_pallet);
-- A principal product is stocked in boxes of its own; the incubation hours pass before its
-- boxes may be sold; movement 'L' counts a box by its quantity, not as one.
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS principal          numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tempo_incubacao    numeric(6),
  ADD COLUMN IF NOT EXISTS forma_movimentacao varchar(1);
-- A separation occurrence holds its pallet until it is reversed.
CREATE TABLE IF NOT EXISTS kovra_ven.lote_separacao_ocorrencia (
  id_lote_separacao_ocorrencia numeric(10) PRIMARY KEY,
  id_pallet                    numeric(12) NOT NULL,
  data_ocorrencia              oracle.date,
  data_estorno                 oracle.date
);

-- Reservations of an order item. A box or a pallet has at most one live reservation.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_reserva_caixa;
CREATE TABLE IF NOT EXISTS kovra_ven.item_reserva_caixa (
  id_item_reserva_caixa     numeric(12) PRIMARY KEY DEFAULT nextval('kovra_ven.sq_item_reserva_caixa'),
  sequencial_item_pedido    numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido ON DELETE CASCADE,
  id_lote_entrada           numeric(12) NOT NULL,
  data_reserva              oracle.date,
  usuario_reserva           varchar(30),
  id_lote_separacao_leitura numeric(12),
  data_cancelamento         oracle.date,
  usuario_cancelamento      varchar(30)
);
CREATE UNIQUE INDEX IF NOT EXISTS item_reserva_caixa_viva ON kovra_ven.item_reserva_caixa (id_lote_entrada)
  WHERE data_cancelamento IS NULL;
CREATE INDEX IF NOT EXISTS item_reserva_caixa_item ON kovra_ven.item_reserva_caixa (sequencial_item_pedido);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_reserva_pallet;
CREATE TABLE IF NOT EXISTS kovra_ven.item_reserva_pallet (
  id_item_reserva_pallet    numeric(12) PRIMARY KEY DEFAULT nextval('kovra_ven.sq_item_reserva_pallet'),
  sequencial_item_pedido    numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido ON DELETE CASCADE,
  id_pallet                 numeric(12) NOT NULL,
  data_reserva              oracle.date,
  usuario_reserva           varchar(30),
  id_lote_separacao_leitura numeric(12),
  data_cancelamento         oracle.date,
  usuario_cancelamento      varchar(30),
  quantidade_reservada      numeric(15,3)
);
CREATE UNIQUE INDEX IF NOT EXISTS item_reserva_pallet_viva ON kovra_ven.item_reserva_pallet (id_pallet)
  WHERE data_cancelamento IS NULL;
CREATE INDEX IF NOT EXISTS item_reserva_pallet_item ON kovra_ven.item_reserva_pallet (sequencial_item_pedido);

-- Expedition criteria of an item: which stock the expedition picks, by production date
-- ('P'), validity date ('V') or lot ('L'), and how much of the item each covers.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_criterio_expedicao;
CREATE TABLE IF NOT EXISTS kovra_ven.criterio_expedicao (
  id_criterio_expedicao  numeric(10) PRIMARY KEY,
  sequencial_item_pedido numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido ON DELETE CASCADE,
  data_inicial           oracle.date,
  data_final             oracle.date,
  quantidade             numeric(15,3),
  usuario_criacao        varchar(30),
  automatico             numeric(1) DEFAULT 0,
  numero_lote            varchar(30),
  criterio               varchar(1)
);
CREATE INDEX IF NOT EXISTS criterio_expedicao_item ON kovra_ven.criterio_expedicao (sequencial_item_pedido);

-- The products a sales order (contract) covers, and the short name of a market.
CREATE TABLE IF NOT EXISTS kovra_ven.ordem_venda_item (
  id_ordem_venda     numeric(10) NOT NULL,
  sequencial_produto numeric(10) NOT NULL,
  PRIMARY KEY (id_ordem_venda, sequencial_produto)
);
ALTER TABLE kovra_pec.destino_abate ADD COLUMN IF NOT EXISTS sigla varchar(10);

CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_pedido_exportacao START 72000;

-- Sales quotas: how many boxes of a product a region (and a sector, when given) may sell
-- within a period, or under a FIFO campaign.
CREATE TABLE IF NOT EXISTS kovra_ven.cota_produto (
  id_cota_produto         numeric(10) PRIMARY KEY,
  codigo_empresa          numeric(6) NOT NULL,
  sequencial_produto      numeric(10) NOT NULL,
  sequencial_regiao_venda numeric(10),
  sequencial_setor_venda  numeric(10),
  id_campanha_fifo        numeric(10),
  data_inicial            oracle.date NOT NULL,
  data_final              oracle.date NOT NULL,
  quantidade              numeric(15,3) NOT NULL
);
