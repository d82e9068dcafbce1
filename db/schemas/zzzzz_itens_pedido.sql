-- Order items as the item screen types them: what an item keeps of its price, billing,
-- commission, campaign and client references; the sales lines an agent may sell, the
-- units a material converts into, material blocks, FIFO campaigns, price-table types and
-- the users who may change a shipping mode.

ALTER TABLE kovra_ven.item_pedido
  ALTER COLUMN valor_unitario TYPE numeric(15,5),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela          numeric(15,5),
  ADD COLUMN IF NOT EXISTS valor_unitario_minimo          numeric(15,5),
  ADD COLUMN IF NOT EXISTS acrescimo_financeiro           numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_validade                  oracle.date,
  ADD COLUMN IF NOT EXISTS preco_custo                    numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_minimo_expedicao          numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric(10),
  ADD COLUMN IF NOT EXISTS id_tabela_pcp                  numeric(10),
  ADD COLUMN IF NOT EXISTS comissao                       numeric(7,4),
  ADD COLUMN IF NOT EXISTS sequencial_produto_faturamento numeric(10),
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento     varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_faturamento         numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_faturamento     numeric(15,4),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_ordem_venda                 numeric(10),
  ADD COLUMN IF NOT EXISTS id_destino_abate               numeric(10),
  ADD COLUMN IF NOT EXISTS limite_credito_cliente         numeric(15,2),
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado          numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_item_pedido_cliente     numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_produto_cliente         varchar(30),
  ADD COLUMN IF NOT EXISTS quantidade_auxiliar            numeric(15,3),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(2000),
  ADD COLUMN IF NOT EXISTS numero_drawnback               varchar(30),
  ADD COLUMN IF NOT EXISTS desativar_contrato             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS trava_qtde_item_refaturado     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_campanha_fifo               numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco        numeric(10),
  ADD COLUMN IF NOT EXISTS produto_encomenda              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_bruto                     numeric(15,3);

-- Sales lines (the agent sells a product when its line is released to him) and how a
-- product is shipped by default.
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_linha              numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem          numeric(15,3),
  ADD COLUMN IF NOT EXISTS tipo_unidade_expedicao        varchar(1) DEFAULT 'P',   -- U units, P kilos
  ADD COLUMN IF NOT EXISTS forma_expedicao_padrao        varchar(1) DEFAULT 'L',   -- L reader, B by hand
  ADD COLUMN IF NOT EXISTS permite_producao_encomenda    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_ven.linha_representante (
  sequencial_linha     numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_linha, codigo_representante)
);

-- Prices of a table: floor, ceiling, promotion and agreement beside the table price; a
-- product the table does not release may not be sold under it.
ALTER TABLE kovra_ven.item_preco
  ADD COLUMN IF NOT EXISTS preco_minimo          numeric(15,5),
  ADD COLUMN IF NOT EXISTS preco_maximo          numeric(15,5),
  ADD COLUMN IF NOT EXISTS preco_promocao        numeric(15,5),
  ADD COLUMN IF NOT EXISTS preco_acordo          numeric(15,5),
  ADD COLUMN IF NOT EXISTS preco_liberado        numeric(15,5),
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado numeric(15,3),
  ADD COLUMN IF NOT EXISTS venda_liberada        numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS kovra_ven.tipo_tabela (
  id_tipo_tabela         numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  permitir_alterar_preco numeric(1)
);
ALTER TABLE kovra_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS id_tipo_tabela     numeric(10),
  ADD COLUMN IF NOT EXISTS tabela_preco_base  numeric(10);   -- the table whose prices are the floor

-- The units a material converts into (the billing unit of an item must be one).
CREATE TABLE IF NOT EXISTS kovra_mat.conversao_unidade (
  codigo_material          numeric(10) NOT NULL,
  unidade_medida_conversao varchar(6) NOT NULL,
  fator                    numeric(15,6),
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
-- The latest row of a material tells whether it is blocked ('B') or released.
CREATE TABLE IF NOT EXISTS kovra_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric(10) PRIMARY KEY,
  codigo_material                numeric(10) NOT NULL,
  data                           oracle.date NOT NULL,
  tipo                           varchar(1) NOT NULL
);

-- FIFO campaigns: the oldest stock of a product sold at its own price, for some agents
-- and price tables, within a validity.
CREATE TABLE IF NOT EXISTS kovra_ven.campanha_fifo (
  id_campanha_fifo      numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6) NOT NULL,
  id_faixa_fifo         numeric(10),
  descricao             varchar(60),
  data_vigencia_inicial oracle.date,
  data_vigencia_final   oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_ven.campanha_fifo_item (
  id_campanha_fifo   numeric(10) NOT NULL REFERENCES kovra_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_produto numeric(10) NOT NULL,
  preco_fifo         numeric(15,5),
  PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);
CREATE TABLE IF NOT EXISTS kovra_ven.campanha_fifo_representante (
  id_campanha_fifo     numeric(10) NOT NULL REFERENCES kovra_ven.campanha_fifo ON DELETE CASCADE,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (id_campanha_fifo, codigo_representante)
);
CREATE TABLE IF NOT EXISTS kovra_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo        numeric(10) NOT NULL REFERENCES kovra_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_tabela_preco numeric(10) NOT NULL,
  PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);

-- Users allowed to change an item's shipping mode where the company locks it.
CREATE TABLE IF NOT EXISTS kovra_ven.usuario_forma_expedicao (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(6) NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- Slaughter destinations (markets) of a carcass item.
CREATE TABLE IF NOT EXISTS kovra_pec.destino_abate (
  id_destino_abate numeric(10) PRIMARY KEY,
  descricao        varchar(60),
  ativo            numeric(1) DEFAULT 1
);

ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS bloqueia_forma_expedicao numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS almoxarifado_padrao           numeric(5),
  ADD COLUMN IF NOT EXISTS item_pedido_abaixo_tabela     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_estoque_reservado     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bloqueia_forma_expedicao      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS habilita_criterio_faturamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_comissao_item_pedido   numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS utiliza_tabela_preco        numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS multi_tabela_app_pedido     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS versao_estoque_comercial    numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS utiliza_comissao_pedido     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela_preco varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_pedido_plataforma   varchar(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS limite_itens_pedido         numeric(5) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS total_itens_nota            numeric(5) DEFAULT 0;
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_visualizar_comissao  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modo_alteracao_comissao      numeric(1) DEFAULT 2,   -- 0 no lower, 1 no higher
  ADD COLUMN IF NOT EXISTS permite_desativar_validacao  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_criterio_expedicao numeric(1) DEFAULT 0;
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_pedido_distribuicao_rede;

-- Orders that re-invoice a returned order.
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_pedido (
  id_devolucao_pedido numeric(10) PRIMARY KEY,
  sequencial_pedido   numeric(10),
  data                oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido numeric(10) NOT NULL REFERENCES kovra_ven.devolucao_pedido,
  sequencial_pedido   numeric(10) NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_pedido)
);
