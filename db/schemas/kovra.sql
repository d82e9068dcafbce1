-- KOVRA: the system tables.

-- Connection parameters the host publishes for the modules before DBSync, on the
-- connection it then hands them: the rows belong to that session (see db/rights.sql).
CREATE TABLE kovra.kovra_session (
  name    varchar(200),
  c_value varchar(4000),
  n_value numeric,
  sessao  text NOT NULL DEFAULT kovra.sessao_atual()
);
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra.kovra_session
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();

-- The installation's configuration: one row, any column named by the caller.
CREATE TABLE kovra.config_kovra (
  ativa_log_auditoria          numeric(1),   -- 0 = audit log on
  codigo_pais_empresa          numeric(4),
  moeda_nacional               numeric(3),   -- currency index of the national currency
  imprime_nota_saida           varchar(100), -- print procedures, resolved by export name
  imprime_nota_entrada         varchar(100),
  imprime_duplicata            varchar(100),
  imprime_certificado_inspecao varchar(100),
  imprime_guia_transito        varchar(100),
  imprime_ctrc                 varchar(100)
);
CREATE UNIQUE INDEX config_kovra_uma_linha ON kovra.config_kovra ((true));

-- The installation's name (the smallest name, upper-cased).
CREATE TABLE kovra.parameters (
  name varchar(100)
);

-- Key lists (KOVRA.CLAUSULA_IN): Oracle's session-private temporary table. Rows live in a
-- table keyed by session; the view of the ERP's name shows and changes the rows of the
-- current session only, and inserts through it take the session key by default.
CREATE TABLE kovra.clausula_in_sessao (
  sessao   text NOT NULL DEFAULT kovra.sessao_atual(),
  chave    numeric(5) NOT NULL,
  numero   numeric,
  data     oracle.date,
  caracter varchar(4000)
);
CREATE INDEX clausula_in_sessao_chave ON kovra.clausula_in_sessao (sessao, chave);
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra.clausula_in_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
CREATE VIEW kovra.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM kovra.clausula_in_sessao
   WHERE sessao = kovra.sessao_atual();

-- Audit log.
CREATE TABLE kovra.log_kovra (
  usuario        varchar(30),
  data           oracle.date,
  form           varchar(100),
  action         varchar(20),
  observacao     varchar(4000),
  campo          varchar(100),
  valor_anterior varchar(4000),
  valor_atual    varchar(4000)
);
CREATE INDEX log_kovra_form ON kovra.log_kovra (form, data);

-- Per-user preferences: INI text per user and form key.
CREATE SEQUENCE kovra.sq_preferencia_usuario;
CREATE TABLE kovra.preferencia_usuario (
  id_preferencia_usuario numeric(10) PRIMARY KEY,
  username               varchar(30) NOT NULL,
  form                   varchar(100) NOT NULL,
  preferencia            bytea,
  UNIQUE (username, form)
);

-- User rights per form, read by KOVRA.PKG_KOVRA: a row of form '*' holds the user's
-- rights on every form without a row of its own; a user without rows may do everything.
CREATE TABLE kovra.permissao_usuario (
  username  varchar(30) NOT NULL,
  form      varchar(100) NOT NULL DEFAULT '*',
  no_insert numeric(1) NOT NULL DEFAULT 0,
  no_update numeric(1) NOT NULL DEFAULT 0,
  no_delete numeric(1) NOT NULL DEFAULT 0,
  no_print  numeric(1) NOT NULL DEFAULT 0,
  PRIMARY KEY (username, form)
);

-- User wording of database errors, read by KOVRA.PKG_ERRO: a message applies when its
-- pattern occurs in the error text (letter case aside); the longest pattern wins.
CREATE TABLE kovra.traducao_erro (
  padrao   varchar(200) PRIMARY KEY,
  mensagem varchar(4000) NOT NULL
);

-- Outgoing-mail queue, delivered by a sender outside the modules.
CREATE TABLE kovra.processo_notificacao (
  id_processo_notificacao numeric(10) PRIMARY KEY,
  descricao               varchar(100),
  remetente_default       varchar(200)
);

CREATE TABLE kovra.auto_texto (
  id_auto_texto           numeric(10) PRIMARY KEY,
  id_processo_notificacao numeric(10) REFERENCES kovra.processo_notificacao,
  assunto                 varchar(400),
  mensagem                varchar(4000)
);

CREATE SEQUENCE kovra.sq_notificacao;
CREATE TABLE kovra.notificacao (
  id_notificacao          numeric(10) PRIMARY KEY,
  id_processo_notificacao numeric(10),
  data_criacao            oracle.date,
  usuario_criacao         varchar(30),
  tipo                    varchar(1),    -- 'E' e-mail
  remetente               varchar(200),
  destinatario            varchar(4000), -- addresses separated by ';'
  assunto                 varchar(400),
  mensagem                text,
  enviado                 numeric(1) NOT NULL DEFAULT 0,
  tabela                  varchar(100),  -- table and key of the record the message is about
  chave                   varchar(100),
  codigo_empresa          numeric(6)
);
CREATE INDEX notificacao_enviado ON kovra.notificacao (enviado);

CREATE SEQUENCE kovra.sq_notificacao_anexo;
CREATE TABLE kovra.notificacao_anexo (
  id_notificacao_anexo numeric(10) PRIMARY KEY,
  id_notificacao       numeric(10) NOT NULL REFERENCES kovra.notificacao ON DELETE CASCADE,
  anexo                bytea,
  nome_arquivo         varchar(260)
);
CREATE INDEX notificacao_anexo_notificacao ON kovra.notificacao_anexo (id_notificacao);
