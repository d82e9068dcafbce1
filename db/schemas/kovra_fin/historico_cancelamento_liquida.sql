CREATE TABLE kovra_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liquida numeric(10) PRIMARY KEY,
  tipo                              varchar(1) NOT NULL,   -- P payable, R receivable
  id_documento                      numeric(10) NOT NULL,
  data                              oracle.date,
  valor                             numeric(15,2),
  usuario                           varchar(30),
  data_criacao                      oracle.date DEFAULT oracle.sysdate()
);
