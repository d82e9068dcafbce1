CREATE SEQUENCE kovra.sq_notificacao;
CREATE TABLE kovra.notificacao (
  id_notificacao          numeric(10) PRIMARY KEY,
  id_processo_notificacao numeric(10),
  data_criacao            oracle.date,
  usuario_criacao         varchar(30),
  tipo                    varchar(1),   -- 'E' e-mail
  remetente               varchar(200),
  destinatario            varchar(4000),   -- addresses separated by ';'
  assunto                 varchar(400),
  mensagem                text,
  enviado                 numeric(1) DEFAULT 0 NOT NULL,
  tabela                  varchar(100),   -- table and key of the record the message is about
  chave                   varchar(100),
  codigo_empresa          numeric(6)
);
CREATE INDEX notificacao_enviado ON kovra.notificacao (enviado);
