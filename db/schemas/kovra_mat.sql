-- KOVRA_MAT: materials, stock, notes, integrations.

CREATE TABLE kovra_mat.estado (
  uf               varchar(2) PRIMARY KEY,
  nome             varchar(60),
  codigo_regiao_uf varchar(3)    -- region of the state: N, NE, CO, SE, S
);

CREATE TABLE kovra_mat.material (
  codigo_material       numeric(10) PRIMARY KEY,
  codigo_unidade_medida varchar(6),
  descricao             varchar(100),
  codigo_tipo_item_efd  varchar(2)   -- KOVRA_FIS.TIPO_ITEM_EFD
);

CREATE TABLE kovra_mat.tipo_movimentacao (
  codigo_tipo_movimentacao numeric(5) PRIMARY KEY,
  descricao                varchar(100),
  classificacao            varchar(1)   -- 'R' reclassification
);

-- Natures of operation (the ST operation codes of the state's DIEF declaration).
CREATE TABLE kovra_mat.natureza_operacao (
  codigo_natureza_operacao numeric(6) PRIMARY KEY,
  tipo_natureza            varchar(2) NOT NULL,
  descricao                varchar(100),
  cfop                     varchar(5),
  operacao_st_dief         varchar(10),   -- with ICMS ST
  operacao_st_dief_sem     varchar(10)    -- without
);

CREATE TABLE kovra_mat.nota_saida (
  sequencial_nota_saida numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6),
  nota_saida            numeric(9),
  serie                 varchar(3),
  data_emissao          oracle.date,
  codigo_cliente        numeric(10),
  id_nota_fiscal        numeric(10)   -- KOVRA_NFE.NOTA_FISCAL
);

CREATE TABLE kovra_mat.nota_entrada (
  sequencial_nota_entrada numeric(10) PRIMARY KEY,
  codigo_empresa          numeric(6),
  nota_entrada            numeric(9),
  serie                   varchar(3),
  codigo_fornecedor       numeric(10),
  data_emissao            oracle.date,
  data_entrada            oracle.date,
  total_produtos          numeric(15,2),
  valor_servico           numeric(15,2),
  descontos               numeric(15,2),
  despesas_acessorias     numeric(15,2),
  codigo_indice           numeric(3),    -- currency index of the note
  origem                  varchar(2)
);

CREATE TABLE kovra_mat.item_entrada (
  sequencial_item_entrada numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada ON DELETE CASCADE,
  codigo_material         numeric(10),
  quantidade              numeric(15,4),
  valor_unitario          numeric(15,6),
  valor_total             numeric(15,2),
  desconto_nota           numeric(15,2),   -- the item's share of the note's discount
  despesas_acessorias     numeric(15,2),   -- and of its accessory expenses
  codigo_situacao_tributaria varchar(3),
  base_calculo_icms       numeric(15,2),
  icms                    numeric(7,4),
  valor_icms_nfe          numeric(15,2)
);
CREATE INDEX item_entrada_nota ON kovra_mat.item_entrada (sequencial_nota_entrada);

-- Integration registry of the outgoing JSON integrations and their log.
CREATE TABLE kovra_mat.integracao_api (
  id_integracao_api numeric(10) PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           varchar(100),
  senha             text              -- kept encrypted (db/seguranca/segredos.sql)
);

CREATE TABLE kovra_mat.integracao_recurso (
  id_integracao_recurso numeric(10) PRIMARY KEY,
  id_integracao_api     numeric(10) NOT NULL REFERENCES kovra_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(200),   -- the service path after the API's address
  frequencia            numeric(10),
  id_job                numeric(10),
  ponteiro_integracao   varchar(30),    -- local date and time of the last logged exchange
  ultima_mensagem       varchar(200),
  resolve_automatico    numeric(1) DEFAULT 0
);

CREATE SEQUENCE kovra_mat.sq_integracao_log;
CREATE TABLE kovra_mat.integracao_log (
  id_integracao_log     numeric(12) PRIMARY KEY,
  id_integracao_recurso numeric(10) NOT NULL REFERENCES kovra_mat.integracao_recurso,
  timestamp_log         varchar(30),
  identificador         varchar(20),    -- INCLUSÃO, ALTERAÇÃO, CONSULTA, EXCLUSÃO, PATCH
  chave                 varchar(100),
  situacao              varchar(100),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1) DEFAULT 0,   -- 1 pending
  id_resolve_integracao numeric(12)
);
CREATE INDEX integracao_log_pendente ON kovra_mat.integracao_log (id_integracao_recurso, identificador, chave, resolve_integracao);
