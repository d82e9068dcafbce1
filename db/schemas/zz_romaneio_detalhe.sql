-- Load-list detail: the items loaded without a reader, their closing values and the
-- customer's credit limits, the boxes of the packing lines' expedition files and the
-- sanitary certificates of a load list. Loads after the invoicing screen's file.

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS importa_pesos_pedido        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_controle_csn        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS inf_numero_lote_produto     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_limite_credito_rpl  numeric(1) DEFAULT 0;

-- Packaging of a product: its weight per box.
CREATE TABLE kovra_ven.embalagem (
  sequencial_embalagem numeric(10) PRIMARY KEY,
  descricao            varchar(60),
  peso                 numeric(15,3)
);
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric(15,3),   -- net weight per unit
  ADD COLUMN IF NOT EXISTS inf_peso_bruto_fecha_romaneio numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_unidade_peso           varchar(6),
  ADD COLUMN IF NOT EXISTS sequencial_embalagem          numeric(10);

ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS tolerancia                numeric(7,2) DEFAULT 0,   -- percent over the credit limit
  ADD COLUMN IF NOT EXISTS bloqueio_por_limite       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS necessita_aprovacao       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sub_operacao              varchar(10),
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric(1) DEFAULT 0;

ALTER TABLE kovra_ven.item_pedido
  ADD COLUMN IF NOT EXISTS modo_embarque       varchar(1) DEFAULT 'L',   -- 'B' loaded without reader
  ADD COLUMN IF NOT EXISTS cancelado           numeric(1) DEFAULT 0,     -- 1 missing
  ADD COLUMN IF NOT EXISTS rotulo              varchar(30),
  ADD COLUMN IF NOT EXISTS quantidade_original numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario      numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida varchar(1);   -- 'P' weight, 'U' unit, 'L' litre
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS local_expedicao varchar(1);   -- 'A' through a warehouse

ALTER TABLE kovra_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS id_lote           varchar(60),
  ADD COLUMN IF NOT EXISTS numero_caixa      varchar(20),
  ADD COLUMN IF NOT EXISTS data_producao     oracle.date,
  ADD COLUMN IF NOT EXISTS quantidade        numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_movimentacao oracle.date;
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_pedido_lote START 100000;

CREATE TABLE kovra_fin.situacao_cliente (
  id_situacao_cliente numeric(5) PRIMARY KEY,
  descricao           varchar(60)
);
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc                           varchar(18),
  ADD COLUMN IF NOT EXISTS cgc_matriz                    varchar(18),   -- head office's tax number
  ADD COLUMN IF NOT EXISTS ignorar_limite_credito_matriz numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS inscricao_estadual            varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa                   varchar(1),
  ADD COLUMN IF NOT EXISTS id_situacao_cliente           numeric(5),
  ADD COLUMN IF NOT EXISTS bloqueio_limite               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_credito                numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_pedido                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_limite_pedido            varchar(1) DEFAULT 'P';   -- 'P' per order, 'D' per day

-- Credit figures replicated from the other companies, newest last.
CREATE TABLE kovra_ven.historico_limite_credito_rpl (
  id_historico_limite_credito    numeric(12) PRIMARY KEY,
  codigo_cliente                 numeric(10) NOT NULL,
  data_atualizacao               oracle.date,
  valor_credito_total            numeric(15,2),
  valor_debito_financeiro        numeric(15,2),
  valor_debito_pedidos_pendentes numeric(15,2),
  valor_debito_total             numeric(15,2),
  valor_disponivel               numeric(15,2),
  observacao_atualizacao         varchar(200),
  situacao_atualizacao           numeric(1)
);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_historico_limite_credito_rpl;

CREATE TABLE kovra_ven.romaneio_certificado (
  id_romaneio_certificado        numeric(12) PRIMARY KEY,
  sequencial_romaneio            numeric(10) NOT NULL,
  certificado_sanitario_nacional varchar(30) NOT NULL
);
CREATE INDEX romaneio_certificado_romaneio ON kovra_ven.romaneio_certificado (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_romaneio_certificado;
ALTER TABLE kovra_ven.entidade ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1);   -- 'E' foreign
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_ganchos_roman numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_pallet_roman  numeric(1) DEFAULT 1;
