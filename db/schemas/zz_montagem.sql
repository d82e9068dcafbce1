-- Load-list assembly on the invoicing screen: the header columns the release
-- writes, the parameters it reads, the order's delivery data and the debts that
-- make a customer a defaulter.
ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS usuario_visto           varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo     numeric(10),
  ADD COLUMN IF NOT EXISTS expedido                numeric(1) DEFAULT 0;

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric(10),
  ADD COLUMN IF NOT EXISTS data_entrega            oracle.date,
  -- the delivery address when it is not the customer's
  ADD COLUMN IF NOT EXISTS endereco_entrega        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_entrega          varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_entrega          varchar(60),
  ADD COLUMN IF NOT EXISTS cidade_entrega          varchar(60),
  ADD COLUMN IF NOT EXISTS uf_entrega              varchar(2),
  ADD COLUMN IF NOT EXISTS cep_entrega             varchar(9);

ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10),
  ADD COLUMN IF NOT EXISTS bairro   varchar(60),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60),
  ADD COLUMN IF NOT EXISTS cep      varchar(9),
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_ordem_entrega       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valida_cliente_dev_romaneio numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS frete_padrao                varchar(1);

ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10);
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_pedidos numeric(1) DEFAULT 0;

-- The representative's commission type: composition 'R' makes its orders zirevevi.
CREATE TABLE IF NOT EXISTS kovra_fin.tipo_comissao (
  tipo_comissao numeric(3) PRIMARY KEY,
  descricao     varchar(60),
  composicao    varchar(1)
);

CREATE TABLE IF NOT EXISTS kovra_ven.modalidade_frete (
  codigo_modalidade_frete numeric(1) PRIMARY KEY,
  descricao               varchar(60)
);

-- Post-dated cheques and their movements (type 2: returned).
CREATE TABLE IF NOT EXISTS kovra_fin.cheque_pre (
  sequencial_cheque_pre numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6),
  codigo_cliente        numeric(10),
  numero_cheque         varchar(20),
  data_vencimento       oracle.date,
  valor                 numeric(15,2),
  data_baixa            oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fin.movimento_cheque_pre (
  sequencial_movimento_cheque numeric(10) PRIMARY KEY,
  sequencial_cheque_pre       numeric(10) NOT NULL,
  tipo                        numeric(2),
  id_motivo_devolucao         numeric(5),
  data_movimento              oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fin.motivo_devolucao_cheque (
  id_motivo_devolucao numeric(5) PRIMARY KEY,
  descricao           varchar(100)
);
