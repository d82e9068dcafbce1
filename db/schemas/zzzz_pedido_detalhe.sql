-- The order editor: what an order keeps of its header (terms, section, port, reserved note
-- number, distribution), the price tables of clients and agents with their conditions and
-- occurrences, the categories of agents and clients, the regions of agents and their
-- collection species, team members, order occurrences and the transfer orders that
-- generate orders.

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS desconto_duplicata            numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_pedido                  varchar(1),
  ADD COLUMN IF NOT EXISTS mercado                       varchar(1) DEFAULT 'I',
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega      numeric(10),
  ADD COLUMN IF NOT EXISTS id_secao_comercial            numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_porto              numeric(10),
  ADD COLUMN IF NOT EXISTS condicao_desconto_valor       numeric(15,4),
  ADD COLUMN IF NOT EXISTS condicao_desconto_acrescer    numeric(1),
  ADD COLUMN IF NOT EXISTS data_embarque                 oracle.date,
  ADD COLUMN IF NOT EXISTS numero_reservado_nota         numeric(9),
  ADD COLUMN IF NOT EXISTS serie_reservado_nota          varchar(3),
  ADD COLUMN IF NOT EXISTS obs_cont                      varchar(2000),
  ADD COLUMN IF NOT EXISTS distribuicao_rede             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS distribuir_pedido_filho       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS comissao                      numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_cota               numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_redespacho         numeric(10),
  ADD COLUMN IF NOT EXISTS preferencia_faturamento       varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao      numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_remessa       numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_setor_venda        numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota         varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_certificado        varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_frete              varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_nota_remessa       varchar(2000);
CREATE INDEX IF NOT EXISTS pedido_cliente_entrega ON kovra_ven.pedido (codigo_cliente, data_entrega);

-- Company parameters of order entry.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS sq_pedido                    varchar(61),   -- schema.sequence of the order numbers
  ADD COLUMN IF NOT EXISTS validar_duplicidade_pedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS busca_especie_cobranca_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS filtro_categoria_pedido      numeric(1) DEFAULT 0,  -- 0 agent, 1 client, 2/3 both
  ADD COLUMN IF NOT EXISTS dias_maximo_entrega          numeric(4),
  ADD COLUMN IF NOT EXISTS tipo_dias_maximo_entrega     varchar(1) DEFAULT 'C',  -- U business days
  ADD COLUMN IF NOT EXISTS cota_estoque_segmentar       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_corpo         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_faturamento   numeric(1) DEFAULT 1;

-- Price tables: their number, how they list payment conditions (CA per table, CO per item
-- price, UN any), their company and cancellation.
ALTER TABLE kovra_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS numero_tabela  numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_preco     varchar(2) DEFAULT 'UN',
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(6),
  ADD COLUMN IF NOT EXISTS cancelado      numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.item_preco ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10);
CREATE TABLE kovra_fin.cliente_tabela_preco (
  codigo_cliente          numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10) NOT NULL,
  padrao                  numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_cliente, sequencial_tabela_preco)
);
CREATE TABLE kovra_ven.tabela_preco_representante (
  codigo_representante    numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10) NOT NULL,
  PRIMARY KEY (codigo_representante, sequencial_tabela_preco)
);
CREATE TABLE kovra_ven.tabela_preco_condicao (
  sequencial_tabela_preco       numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_condicao_pagamento)
);
-- 'B' blocks the table from its date on.
CREATE TABLE kovra_ven.ocorrencia_tabela_preco (
  id_ocorrencia_tabela_preco numeric(10) PRIMARY KEY,
  sequencial_tabela_preco    numeric(10) NOT NULL,
  data                       oracle.date NOT NULL,
  situacao                   varchar(1)
);

-- Categories an agent or a client may order under, the default one first.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS categoria_default numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS retorno_benef_terceiro numeric(1) DEFAULT 0;
CREATE TABLE kovra_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_representante        numeric(10) NOT NULL,
  "default"                   numeric(1) DEFAULT 0,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
CREATE TABLE kovra_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_cliente              numeric(10) NOT NULL,
  "default"                   numeric(1) DEFAULT 0,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);

-- A client's agents: a link is closed when it has an exclusion date and user.
ALTER TABLE kovra_fin.cliente_representante
  ADD COLUMN IF NOT EXISTS data_exclusao    oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_exclusao varchar(30);
ALTER TABLE kovra_fin.especie_cobranca_cliente ADD COLUMN IF NOT EXISTS padrao numeric(1) DEFAULT 0;
CREATE TABLE kovra_fin.regiao_representante (
  sequencial_regiao_venda numeric(10) NOT NULL,
  codigo_representante    numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, codigo_representante)
);
CREATE TABLE kovra_fin.regiao_especie_cobranca (
  sequencial_regiao_venda numeric(10) NOT NULL,
  id_especie_cobranca     numeric(5) NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, id_especie_cobranca)
);
CREATE TABLE kovra_ven.equipe_venda_membro (
  id_equipe_venda      numeric(10) NOT NULL REFERENCES kovra_ven.equipe_venda,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (id_equipe_venda, codigo_representante)
);

-- Commercial sections of a client and their price table.
CREATE TABLE kovra_ven.secao_comercial (
  id_secao_comercial numeric(10) PRIMARY KEY,
  descricao          varchar(60)
);
CREATE TABLE kovra_ven.secao_comercial_cliente (
  id_secao_comercial      numeric(10) NOT NULL REFERENCES kovra_ven.secao_comercial,
  codigo_cliente          numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10),
  PRIMARY KEY (id_secao_comercial, codigo_cliente)
);

-- Discount agreements between a company, client, agent, species and condition.
CREATE TABLE kovra_ven.condicao_desconto (
  id_condicao_desconto          numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6),
  codigo_cliente                numeric(10),
  codigo_representante          numeric(10),
  sequencial_especie_cobranca   numeric(5),
  sequencial_condicao_pagamento numeric(10),
  id_secao_comercial            numeric(10),
  incluir_rede                  numeric(1) DEFAULT 0,
  desconto_financeiro           numeric(7,4),
  desconto_financeiro_acrescido numeric(1),
  desconto_instrucao            numeric(7,4),
  desconto_instrucao_acrescido  numeric(1),
  desconto_promocional_ate      numeric(7,4),
  desconto_especial_ate         numeric(7,4),
  desconto_financeiro_ate       numeric(7,4)
);

-- Who may ask for credit.
CREATE TABLE kovra_ven.permissao_analise_credito (
  usuario           varchar(30) PRIMARY KEY,
  solicitar_credito numeric(1) DEFAULT 0
);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS ativar_controle_anali_credito numeric(1) DEFAULT 0;

-- The order's life: one occurrence per new order where the numbering is controlled.
CREATE SEQUENCE kovra_ven.sq_ocorrencia_pedido;
CREATE TABLE kovra_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric(10) PRIMARY KEY,
  sequencial_pedido      numeric(10) NOT NULL,
  codigo_empresa         numeric(6),
  data_ult_alteracao     oracle.date,
  status_pedido          numeric(2),
  usuario_ult_alt_pedido varchar(30),
  status_faturamento     numeric(2),
  data_pedido            oracle.date
);
CREATE TABLE kovra_ven.pedido_distribuicao_rede (
  id_pedido_distribuicao_rede numeric(10) PRIMARY KEY,
  sequencial_item_pedido      numeric(10) NOT NULL
);

-- An order a transfer order generated is only looked at.
ALTER TABLE kovra_pcp.ordem_transferencia ADD COLUMN IF NOT EXISTS transf_sequencial_pedido numeric(10);

-- A note number reserved for an order: one order per number of a series.
ALTER TABLE kovra_mat.inutilizacao_nfe ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE UNIQUE INDEX IF NOT EXISTS inutilizacao_nfe_reservada
  ON kovra_mat.inutilizacao_nfe (serie, numero_inicial) WHERE sequencial_pedido IS NOT NULL;

-- The sales region a client belongs to.
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric(10);

-- Who may reopen a closed order; an order reopened is validated again when it closes.
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_reabrir_pedido numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS revalidar_pedido numeric(1) DEFAULT 0;

-- Days after which an agent's pending orders are cancelled, where the company's do not apply.
CREATE TABLE kovra_ven.parametros_excecao_agente_can (
  codigo_representante numeric(10) NOT NULL,
  codigo_empresa       numeric(6) NOT NULL,
  dias_cancelamento    numeric(4),
  PRIMARY KEY (codigo_representante, codigo_empresa)
);

-- The agent's commission entries of his orders and their species.
CREATE TABLE kovra_fin.especie_comissao (
  id_especie_comissao numeric(5) PRIMARY KEY,
  descricao           varchar(60)
);
CREATE TABLE kovra_fin.conta_corrente_agente (
  id_conta_corrente_agente numeric(10) PRIMARY KEY,
  codigo_representante     numeric(10) NOT NULL,
  sequencial_pedido        numeric(10),
  id_especie_comissao      numeric(5),
  data_criacao             oracle.date,
  data_liberacao           oracle.date,
  operacao                 varchar(1),   -- C credit, D debit
  documento                varchar(30),
  titulo_liberacao         varchar(30),
  valor_base               numeric(15,2),
  aliquota                 numeric(7,4),
  valor_comissao           numeric(15,2)
);
CREATE INDEX conta_corrente_agente_pedido ON kovra_fin.conta_corrente_agente (sequencial_pedido);

-- The grouping of platform orders: a distribution and the orders it takes in.
CREATE TABLE kovra_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric(10) PRIMARY KEY,
  sequencial_pedido      numeric(10)   -- the order the grouping made
);
ALTER TABLE kovra_ven.item_distribuicao_pedido ADD COLUMN IF NOT EXISTS id_distribuicao_pedido numeric(10);
-- '1': platform orders are grouped, and a grouped order is no longer changed.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS utiliza_pedido_plataforma varchar(1);

-- A stock place of goods of others names their owner (the entity code).
ALTER TABLE kovra_mat.almoxarifado ADD COLUMN IF NOT EXISTS id_entidade_relacionada numeric(10);
CREATE OR REPLACE VIEW kovra_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa, id_entidade_relacionada
    FROM kovra_mat.almoxarifado WHERE coalesce(ativo, 1) = 1;

-- A client's delivery places besides his main address, and his own freight modality.
CREATE TABLE IF NOT EXISTS kovra_fin.local_entrega (
  sequencial_local_entrega numeric(10) PRIMARY KEY,
  codigo_cliente           numeric(10) NOT NULL,
  descricao                varchar(60),
  endereco                 varchar(100),
  numero                   varchar(10),
  bairro                   varchar(60),
  cidade                   varchar(60),
  cep                      varchar(10),
  uf                       varchar(2)
);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON kovra_fin.local_entrega (codigo_cliente);
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete numeric(1),
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda      numeric(1) DEFAULT 0;

-- Freight on the order: whether the company's orders carry it and who may see it.
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_frete_pedido numeric(1) DEFAULT 0;
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS visualiza_frete_pedido numeric(1) DEFAULT 0;

-- Redeliveries: a return report of operation 'R' and the load list that delivered again
-- (the reasons, kovra_ven.motivo_devolucao_venda, are the goods returns').
ALTER TABLE kovra_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS operacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric(5),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(500);
CREATE TABLE IF NOT EXISTS kovra_ven.controle_pedido_entregas (
  id_controle_pedido_entregas   numeric(10) PRIMARY KEY,
  sequencial_pedido             numeric(10) NOT NULL,
  id_boletim_ocorrencia_dev     numeric(10),
  sequencial_romaneio_reentrega numeric(10),
  usuario                       varchar(30),
  data                          oracle.date
);

-- An agent's kind (S supervisor, G manager may type orders of other agents) and the sale
-- form his orders take by default.
ALTER TABLE kovra_fin.representante
  ADD COLUMN IF NOT EXISTS tipo_agente  varchar(1),
  ADD COLUMN IF NOT EXISTS venda_padrao varchar(1);
-- 1: the client's notes carry his purchase-order number, which his orders must give.
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS exige_inf_pedido_compra_xml numeric(1) DEFAULT 0;
-- The species a company's orders take when neither the client nor his history gives one.
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS id_especie_cobranca_padrao numeric(5);
-- 1: a Paraguayan category's orders may reserve the number of their note.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS utiliza_numeracao_nf_reservada numeric(1) DEFAULT 0;
-- 1: a category's orders may be split into child orders for the same client.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS permite_distribuir_pedido numeric(1) DEFAULT 0;
-- The discounts an agent may give (1 each), a client who may take the special one, the
-- Suframa rate of an ICMS group line, and the discounts an agreement grants outright.
ALTER TABLE kovra_fin.representante
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial    numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS permitir_desconto_especial numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS desconto_suframa numeric(7,4);
ALTER TABLE kovra_ven.condicao_desconto
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_especial    numeric(7,4);
-- A situation's condition may be limited to one company (null: every company).
ALTER TABLE kovra_fin.condicao_situacao ADD COLUMN IF NOT EXISTS codigo_empresa numeric(6);
-- A category whose items ask for the auxiliary stock quantity, and one whose orders draw on
-- the commercial stock quota.
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_cota_estoque          numeric(1) DEFAULT 0,
  -- 1: invoices what a return left missing, so its orders name the return note
  ADD COLUMN IF NOT EXISTS faturamento_produto_falta     numeric(1) DEFAULT 0;
