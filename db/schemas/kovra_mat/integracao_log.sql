CREATE SEQUENCE kovra_mat.sq_integracao_log;
CREATE TABLE kovra_mat.integracao_log (
  id_integracao_log     numeric(12) PRIMARY KEY,
  id_integracao_recurso numeric(10) NOT NULL REFERENCES kovra_mat.integracao_recurso(id_integracao_recurso),
  timestamp_log         varchar(30),
  identificador         varchar(500),   -- INCLUSÃO, ALTERAÇÃO, CONSULTA, EXCLUSÃO, PATCH
  chave                 varchar(100),
  situacao              varchar(100),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1) DEFAULT 0,   -- 1 pending
  id_resolve_integracao numeric(12),
  -- The call log keeps the integration's own descriptions and its creation date.
  campo1                varchar(200),
  data_criacao_log      oracle.date
);
CREATE INDEX integracao_log_pendente ON kovra_mat.integracao_log (id_integracao_recurso, identificador, chave, resolve_integracao);
