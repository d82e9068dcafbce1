CREATE SEQUENCE kovra_ven.sq_historico_transacao_cartao;
CREATE TABLE kovra_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric(10) PRIMARY KEY,
  sequencial_pedido             numeric(10) NOT NULL,
  operacao                      varchar(1),
  vigencia_autorizacao          oracle.date,
  valor                         numeric(15,2),
  status                        numeric(2),
  data_evento                   oracle.date,
  -- Card transactions: the brand's name and the authorisation; the acquirer of a card species.
  bandeira                      varchar(30),
  codigo_autorizacao            varchar(20),
  data                          oracle.date,
  link_preautorizacao           varchar(300),
  motivo                        varchar(10)
);
CREATE INDEX historico_transacao_cartao_pedido ON kovra_ven.historico_transacao_cartao (sequencial_pedido);
