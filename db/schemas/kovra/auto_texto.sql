CREATE TABLE kovra.auto_texto (
  id_auto_texto           numeric(10) PRIMARY KEY,
  id_processo_notificacao numeric(10) REFERENCES kovra.processo_notificacao(id_processo_notificacao),
  assunto                 varchar(400),
  mensagem                varchar(4000)
);
