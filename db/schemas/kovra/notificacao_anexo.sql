CREATE SEQUENCE kovra.sq_notificacao_anexo;
CREATE TABLE kovra.notificacao_anexo (
  id_notificacao_anexo numeric(10) PRIMARY KEY,
  id_notificacao       numeric(10) NOT NULL REFERENCES kovra.notificacao(id_notificacao) ON DELETE CASCADE,
  anexo                bytea,
  nome_arquivo         varchar(260)
);
CREATE INDEX notificacao_anexo_notificacao ON kovra.notificacao_anexo (id_notificacao);
