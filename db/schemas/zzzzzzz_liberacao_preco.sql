-- Price releases below the table under each user's authority bands, the sheet's default
-- products, and the credit-limit requests whose evaluation is done elsewhere.

-- A client's request for another credit limit; the evaluation writes the last eight columns.
CREATE SEQUENCE kovra_fin.sq_limite_solicitacao;
CREATE TABLE kovra_fin.limite_solicitacao (
  id_limite_solicitacao       numeric(10) PRIMARY KEY,
  codigo_cliente              numeric(10) NOT NULL,
  data                        timestamp,
  usuario                     varchar(30),
  valor_solicitado            numeric(15,2),
  motivo                      varchar(128),
  situacao                    varchar(1) DEFAULT 'P',   -- P pending, E in evaluation, A approved, C refused
  data_situacao               timestamp,
  origem                      varchar(2),               -- MA, TE, EN, ES, PD, PW, FC
  valor_anterior              numeric(15,2),
  valor_recomendado           numeric(15,2),
  valor_aprovado              numeric(15,2),
  situacao_aprovada           numeric(10),
  sequencial_situacao_cliente numeric(10),
  observacao                  varchar(4000),
  data_aprovacao              timestamp,
  usuario_aprovacao           varchar(30)
);
CREATE INDEX limite_solicitacao_data ON kovra_fin.limite_solicitacao (data);

-- The sale of one product to one client through one agent and table at another price.
CREATE SEQUENCE kovra_ven.sq_liberacao_preco;
CREATE TABLE kovra_ven.liberacao_preco (
  id_liberacao_preco            numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6) NOT NULL,
  codigo_cliente                numeric(10) NOT NULL,
  codigo_representante          numeric(10) NOT NULL,
  sequencial_tabela_preco       numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10),            -- empty for tables priced by unit ("UN")
  sequencial_produto            numeric(10) NOT NULL,
  preco_anterior                numeric(15,4),
  preco_liberado                numeric(15,4),
  data_vencimento               timestamp,              -- first day of validity
  data_vencimento_final         timestamp,              -- last day; empty: the first day alone
  comissao                      numeric(7,4),
  altera_comissao               numeric(1) DEFAULT 0,
  preco_custo_anterior          numeric(15,4),
  preco_custo_liberado          numeric(15,4),
  altera_preco_custo            numeric(1) DEFAULT 0,
  venda_liberada                numeric(1),
  liberado_preco_fora_alcada    numeric(1) DEFAULT 0,
  peso_minimo_liberacao         numeric(15,3),
  rede                          numeric(1) DEFAULT 0,
  sequencial_item_pedido        numeric(10),
  usuario                       varchar(30)
);
CREATE INDEX liberacao_preco_chave ON kovra_ven.liberacao_preco
  (codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_produto);

-- Authority bands: "V" bounds the reduction in money, anything else in percent of the price.
CREATE TABLE kovra_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco numeric(10) PRIMARY KEY,
  percentual_minimo        numeric(15,4),
  percentual_maximo        numeric(15,4),
  tipo_faixa               varchar(1)
);
CREATE TABLE kovra_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco numeric(10) NOT NULL REFERENCES kovra_ven.faixa_liberacao_preco,
  usuario                  varchar(30) NOT NULL,
  PRIMARY KEY (id_faixa_liberacao_preco, usuario)
);

-- Products every release sheet lists.
CREATE SEQUENCE kovra_ven.sq_liberacao_preco_produto;
CREATE TABLE kovra_ven.liberacao_preco_produto (
  id_liberacao_preco_produto numeric(10) PRIMARY KEY,
  sequencial_produto         numeric(10) NOT NULL UNIQUE
);

ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_prec_fora_fx_liberacao numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS liberar_preco_acordo_qtde_neg numeric(1) DEFAULT 0;

-- Quantity bands of a table item whose price varies with the quantity sold.
ALTER TABLE kovra_ven.item_preco
  ADD COLUMN IF NOT EXISTS faixa1 numeric(15,3), ADD COLUMN IF NOT EXISTS faixa2 numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa3 numeric(15,3), ADD COLUMN IF NOT EXISTS faixa4 numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa5 numeric(15,3),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa numeric(15,4), ADD COLUMN IF NOT EXISTS vlr_desconto_faixa2 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa3 numeric(15,4), ADD COLUMN IF NOT EXISTS vlr_desconto_faixa4 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa5 numeric(15,4), ADD COLUMN IF NOT EXISTS vlr_desconto_faixa6 numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_custo numeric(15,4), ADD COLUMN IF NOT EXISTS desconto numeric(7,4),
  ADD COLUMN IF NOT EXISTS permite_desconto numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.tabela_preco_condicao
  ADD COLUMN IF NOT EXISTS acrescimo numeric(7,4), ADD COLUMN IF NOT EXISTS limite_desconto numeric(7,4),
  ADD COLUMN IF NOT EXISTS precisao numeric(2) DEFAULT 2;

-- A table's item with the table's price-variation flag.
CREATE VIEW kovra_ven.v_tabela_preco_variacao AS
  SELECT ip.sequencial_tabela_preco, ip.sequencial_produto, ip.preco, ip.preco_custo, ip.desconto,
         ip.permite_desconto, ip.venda_liberada, coalesce(tp.variacao_unidade_vendida, 0) variacao_unidade_vendida,
         ip.faixa1, ip.faixa2, ip.faixa3, ip.faixa4, ip.faixa5, ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2,
         ip.vlr_desconto_faixa3, ip.vlr_desconto_faixa4, ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6
    FROM kovra_ven.item_preco ip
    JOIN kovra_ven.tabela_preco tp ON tp.sequencial_tabela_preco = ip.sequencial_tabela_preco;
ALTER TABLE kovra_fin.condicao_situacao ADD COLUMN IF NOT EXISTS principal numeric(1) DEFAULT 0;
