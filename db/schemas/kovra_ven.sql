-- KOVRA_VEN: sales, entities, products, orders, load lists.

-- Entities: customers, suppliers, carriers and employees share one registry.
CREATE TABLE kovra_ven.entidade (
  id_entidade            numeric(10) PRIMARY KEY,
  codigo_entidade        numeric(10) UNIQUE,   -- the code users type (a customer's code)
  razao_social           varchar(100),
  fantasia               varchar(60),
  cpf_cnpj               varchar(18),
  uf                     varchar(2),
  e_mail                 varchar(200),
  ativa                  numeric(1) DEFAULT 1,
  ignorar_consulta_sefaz numeric(1) DEFAULT 0   -- 1: left out of the taxpayer check
);

-- The entities' address book. Types: FI Financeiro, FA Faturamento, CO Comercial,
-- EX Exportação, PE Pessoal, CP Compras, anything else file transfer.
CREATE SEQUENCE kovra_ven.sq_entidade_email;
CREATE TABLE kovra_ven.entidade_email (
  id_entidade_email numeric(10) PRIMARY KEY,
  id_entidade       numeric(10) NOT NULL REFERENCES kovra_ven.entidade,
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON kovra_ven.entidade_email (id_entidade);

CREATE TABLE kovra_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(100),
  ativa                       numeric(1) DEFAULT 1,
  soma_ipi_base_icms          numeric(1) DEFAULT 0   -- 1: sales for use and consumption
);

-- Sales parameters per company.
CREATE TABLE kovra_ven.parametros (
  codigo_empresa                 numeric(6) PRIMARY KEY,
  desabilitar_pesagem_balancao   numeric(1) DEFAULT 0,
  permite_pesagem_mult_romaneio  numeric(1) DEFAULT 0,
  consultar_sefaz_cadastro       numeric(1) DEFAULT 0,
  consultar_sefaz_pedido         numeric(1) DEFAULT 0,
  consultar_sefaz_romaneio       numeric(1) DEFAULT 0,
  consultar_sefaz_expedicao      numeric(1) DEFAULT 0,
  consultar_sefaz_fat_saida      numeric(1) DEFAULT 0,
  consultar_sefaz_oc_originacao  numeric(1) DEFAULT 0,
  consultar_sefaz_fat_originacao numeric(1) DEFAULT 0
);

CREATE TABLE kovra_ven.produto (
  sequencial_produto           numeric(10) PRIMARY KEY,
  codigo_produto               varchar(20) UNIQUE,
  descricao                    varchar(100),
  codigo_material              numeric(10),   -- KOVRA_MAT.MATERIAL
  codigo_unidade_medida        varchar(6),
  id_classificacao_fiscal      numeric(10),   -- KOVRA_FIS.CLASSIFICACAO_FISCAL
  codigo_produto_anp           varchar(9),    -- fuels: ANP product code
  indice_mistura               numeric(7,4),  -- fuels: blend index in percent
  romaneio_composicao          numeric(1) DEFAULT 0,   -- 1: packed as its components
  apuracao_quantidade_expedida numeric(1) DEFAULT 0
);

-- Compositions: a product made of child products.
CREATE TABLE kovra_ven.composicao (
  sequencial_produto       numeric(10) NOT NULL REFERENCES kovra_ven.produto,
  sequencial_produto_filho numeric(10) NOT NULL REFERENCES kovra_ven.produto,
  quantidade               numeric(15,4),
  codigo_almoxarifado      numeric(5),
  PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);

CREATE TABLE kovra_ven.romaneio (
  sequencial_romaneio         numeric(10) PRIMARY KEY,
  codigo_empresa              numeric(6),
  data_emissao                oracle.date,
  id_pesagem                  numeric(10),   -- KOVRA_PEC.PESAGEM of the truck
  sequencial_romaneio_mestre  numeric(10)    -- master load list of a child one
);
CREATE INDEX romaneio_pesagem ON kovra_ven.romaneio (id_pesagem);

CREATE TABLE kovra_ven.pedido (
  sequencial_pedido           numeric(10) PRIMARY KEY,
  codigo_empresa              numeric(6),
  codigo_cliente              numeric(10),
  sequencial_categoria_pedido numeric(10),
  data_emissao                oracle.date,
  sequencial_romaneio         numeric(10)
);
CREATE INDEX pedido_romaneio ON kovra_ven.pedido (sequencial_romaneio);

-- Product current accounts: stock movements per product and warehouse. An order item
-- taken from another product's entry points at its entry movement.
CREATE TABLE kovra_ven.conta_corrente_produto (
  sequencial_conta_corrente numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6),
  sequencial_produto        numeric(10) NOT NULL REFERENCES kovra_ven.produto,
  codigo_almoxarifado       numeric(5),
  codigo_tipo_movimentacao  numeric(5),    -- KOVRA_MAT.TIPO_MOVIMENTACAO
  operacao                  varchar(1),    -- 'E' entry, 'S' exit
  documento                 varchar(30),
  data_movimento            oracle.date,
  quantidade                numeric(15,4),
  quantidade2               numeric(15,4),
  peso                      numeric(15,3)
);

CREATE TABLE kovra_ven.item_pedido (
  sequencial_item_pedido     numeric(10) PRIMARY KEY,
  sequencial_pedido          numeric(10) NOT NULL REFERENCES kovra_ven.pedido ON DELETE CASCADE,
  sequencial_produto         numeric(10) REFERENCES kovra_ven.produto,
  quantidade                 numeric(15,4),
  peso                       numeric(15,3),
  codigo_almoxarifado        numeric(5),
  seq_conta_corrente_entrada numeric(10)   -- KOVRA_VEN.CONTA_CORRENTE_PRODUTO of origin
);
CREATE INDEX item_pedido_pedido ON kovra_ven.item_pedido (sequencial_pedido);

-- Packed batches: one row per weighed box or piece of an order item.
CREATE TABLE kovra_ven.item_pedido_lote (
  id_item_pedido_lote    numeric(12) PRIMARY KEY,
  sequencial_item_pedido numeric(10) NOT NULL REFERENCES kovra_ven.item_pedido ON DELETE CASCADE,
  sequencial_produto     numeric(10) REFERENCES kovra_ven.produto,
  codigo_almoxarifado    numeric(5),
  peso                   numeric(15,3),   -- gross
  peso_embalagem         numeric(15,3),
  distribuido            numeric(1) DEFAULT 0,
  id_item_saida_produto  numeric(12)
);
CREATE INDEX item_pedido_lote_item ON kovra_ven.item_pedido_lote (sequencial_item_pedido);

-- Physical receptions of goods, by incoming note number, series and supplier.
CREATE TABLE kovra_ven.recepcao_produto (
  id_recepcao_produto   numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6),
  nota_entrada          numeric(9),
  serie                 varchar(3),
  codigo_fornecedor     numeric(10),
  data_recepcao         oracle.date,
  tipo_recepcao         varchar(1),
  data_encerramento     oracle.date,
  sequencial_nota_saida numeric(10)
);

CREATE TABLE kovra_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric(10) PRIMARY KEY,
  id_recepcao_produto      numeric(10) NOT NULL REFERENCES kovra_ven.recepcao_produto ON DELETE CASCADE,
  sequencial_produto       numeric(10) REFERENCES kovra_ven.produto,
  codigo_almoxarifado      numeric(5),
  quantidade               numeric(15,4),
  peso                     numeric(15,3)
);
CREATE INDEX item_recepcao_produto_recepcao ON kovra_ven.item_recepcao_produto (id_recepcao_produto);
