-- Goods returns: the reasons and their sectors, the return of an order with its payable and
-- re-invoicing links, what a return wrote on the returned order's items, the distribution
-- an order may have been grouped into, and the finance parameters that preset a return's
-- collection instruction.
CREATE TABLE kovra_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric(10) PRIMARY KEY,
  descricao                     varchar(60) NOT NULL
);

CREATE SEQUENCE kovra_ven.sq_motivo_devolucao_venda START 100;
CREATE TABLE kovra_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric(10) PRIMARY KEY,
  descricao                     varchar(100) NOT NULL,
  quebra_peso                   numeric(1) DEFAULT 0 NOT NULL,   -- 1 a weight loss
  confirmar_motivo              numeric(1) DEFAULT 0 NOT NULL,   -- 1 confirmed at the physical reception
  id_setor_ocorrencia_devolucao numeric(10) REFERENCES kovra_ven.setor_ocorrencia_devolucao,
  ativo                         numeric(1) DEFAULT 1 NOT NULL,
  gera_entrada_estoque          numeric(1) DEFAULT 0,
  efetua_abatimento_titulo      numeric(1) DEFAULT 0,
  codigo_baixa_devolucao        numeric(10),
  deduzir_cota_venda            numeric(1) DEFAULT 0,
  gera_debito_comissao_agente   numeric(1) DEFAULT 0,
  instrucao_cobranca_com_envio  numeric(10),
  instrucao_cobranca_sem_envio  numeric(10)
);

CREATE SEQUENCE kovra_ven.sq_devolucao_pedido START 1000;
CREATE TABLE kovra_ven.devolucao_pedido (
  id_devolucao_pedido          numeric(10) PRIMARY KEY,
  sequencial_pedido            numeric(10) NOT NULL REFERENCES kovra_ven.pedido,
  sequencial_nota_saida        numeric(10),
  codigo_motivo_devolucao      numeric(10),
  tipo_devolucao               varchar(1) NOT NULL,   -- D, R, B, Q, O
  sequencial_pedido_abatimento numeric(10),
  usuario                      varchar(30) DEFAULT current_user,
  data                         oracle.date DEFAULT sysdate()
);
CREATE INDEX devolucao_pedido_pedido ON kovra_ven.devolucao_pedido (sequencial_pedido);

CREATE SEQUENCE kovra_ven.sq_devolucao_pedido_pagar START 1000;
CREATE TABLE kovra_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric(10) PRIMARY KEY,
  id_devolucao_pedido       numeric(10) NOT NULL REFERENCES kovra_ven.devolucao_pedido,
  sequencial_titulo_pagar   numeric(10) NOT NULL
);

CREATE SEQUENCE kovra_ven.sq_devolucao_pedido_refaturado START 1000;
CREATE TABLE kovra_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado numeric(10) PRIMARY KEY,
  id_devolucao_pedido            numeric(10) NOT NULL REFERENCES kovra_ven.devolucao_pedido,
  sequencial_pedido              numeric(10) NOT NULL
);

-- What a return did to each item of the returned order.
ALTER TABLE kovra_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_devolvida        numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao     numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_devolucao              varchar(1),
  ADD COLUMN IF NOT EXISTS id_devolucao_pedido         numeric(10),
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento  varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_faturamento      numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_faturamento  numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela       numeric(15,5);

-- An order grouped into a distribution (kovra_ven.distribuicao_pedido, the order entry's):
-- the distribution's own order is the one invoiced.

ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial      numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_integral     numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_bonificacao            numeric(10),
  ADD COLUMN IF NOT EXISTS classificacao_sem_envio       numeric(10),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio numeric(10);

-- What a return took from the agent: entries released as a debit ("D") and the species that
-- debit a commission.
ALTER TABLE kovra_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS tipo_liberacao varchar(1),
  ADD COLUMN IF NOT EXISTS usuario        varchar(30);
ALTER TABLE kovra_fin.especie_comissao ADD COLUMN IF NOT EXISTS operacao varchar(1);
