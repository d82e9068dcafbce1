-- Outgoing-mail queue, delivered by a sender outside the modules.
CREATE TABLE kovra.processo_notificacao (
  id_processo_notificacao numeric(10) PRIMARY KEY,
  descricao               varchar(100),
  remetente_default       varchar(200)
);
