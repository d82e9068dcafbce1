CREATE TABLE kovra_fin.transacao_tipo_baixa (
  id_transacao_tipo_baixa numeric(10) PRIMARY KEY,
  id_transacao_liquidacao numeric(10) NOT NULL,
  codigo_tipo_baixa       numeric(5) NOT NULL
);
