-- The outbound-note editor: a note's items with their weighings, its discounts, taxes and
-- titles; and the browser's prescriptions and road freight bills.

ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(6);   -- KOVRA_VEN.CONDICAO_PAGAMENTO

-- An item's nature of operation is its CFOP.
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta      numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida       varchar(1),      -- 'P' by weight, 'U' by unit
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS desconto                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms             numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao          numeric(7,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida     varchar(6);      -- the item's own unit, when not its product's
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON kovra_ven.item_saida_produto (sequencial_nota_saida);
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);

-- Weighings of an outbound item, one row per weighed box or piece.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_saida_produto_lote START 1000;
CREATE TABLE IF NOT EXISTS kovra_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric(12) PRIMARY KEY,
  id_item_saida_produto      numeric(12) NOT NULL,
  id_lote                    varchar(60),
  peso                       numeric(15,3),
  numero_caixa               varchar(20),
  data_producao              oracle.date
);
CREATE INDEX IF NOT EXISTS item_saida_produto_lote_item ON kovra_ven.item_saida_produto_lote (id_item_saida_produto);

-- Discounts of a note: 'PR' promotional, 'ES' special, 'CO' granted, 'TR' exchange,
-- 'SF' Suframa, 'IC' ICMS waived.
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_saida_desconto START 1000;
CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric(10) PRIMARY KEY,
  sequencial_nota_saida  numeric(10) NOT NULL,
  valor                  numeric(15,2)
);
ALTER TABLE kovra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS tipo varchar(2);
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON kovra_mat.nota_saida_desconto (sequencial_nota_saida);

-- Taxation kind of a tax row: 1 taxed, 2 exempt, 3 other, 4 difference, 5 substitution.
ALTER TABLE kovra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1) DEFAULT 1;
CREATE INDEX IF NOT EXISTS tributacao_saida_item ON kovra_fis.tributacao_saida (id_item_saida_produto);

-- An ICMS group row may hold for one order category and one destination region only.
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_regiao_uf            varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_reducao            numeric(7,4);

-- Prices of the price tables; the configuration names the list-price table.
CREATE TABLE IF NOT EXISTS kovra_ven.item_preco (
  sequencial_tabela_preco numeric(10) NOT NULL,
  sequencial_produto      numeric(10) NOT NULL,
  preco                   numeric(15,4),
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS tabela_pauta           numeric(10),
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exportacao_frete       numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS frete_valor_fixo numeric(1) DEFAULT 0;


-- Title species, and what a collection kind gives the titles made with it.
CREATE TABLE IF NOT EXISTS kovra_fin.especie_titulo (
  sequencial_especie_titulo numeric(5) PRIMARY KEY,
  codigo_especie            varchar(5),
  descricao                 varchar(60)
);
ALTER TABLE kovra_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empenho            varchar(20);
ALTER TABLE kovra_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho       varchar(20),
  ADD COLUMN IF NOT EXISTS valor_recebido       numeric(15,2);

-- What a load list carried of each note, for the expedition.
CREATE TABLE IF NOT EXISTS kovra_ven.item_romaneio (
  id_item_romaneio      numeric(12) PRIMARY KEY,
  sequencial_romaneio   numeric(10) NOT NULL,
  sequencial_nota_saida numeric(10),
  sequencial_produto    numeric(10),
  quantidade            numeric(15,4),
  peso                  numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_romaneio_nota ON kovra_ven.item_romaneio (sequencial_nota_saida);

-- The carrier a note added by hand starts with.
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);

-- Road freight bills of outbound notes.
CREATE TABLE IF NOT EXISTS kovra_pec.frete_ctrc (
  id_frete_ctrc         numeric(10) PRIMARY KEY,
  sequencial_nota_saida numeric(10),
  codigo_empresa        numeric(6),
  uf                    varchar(2),
  numero_ctrc           numeric(9),
  data_emissao          oracle.date,
  data_fechamento_frete oracle.date
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota ON kovra_pec.frete_ctrc (sequencial_nota_saida);
