-- (the trade bills read them too)
CREATE SEQUENCE kovra_fin.sq_titulo_receber_observacao;
CREATE TABLE kovra_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric(10) PRIMARY KEY,
  sequencial_titulo_receber    numeric(10) NOT NULL,
  observacao1                  varchar(100),
  observacao2                  varchar(100),
  observacao3                  varchar(100),
  observacao4                  numeric(15,2)
);
CREATE INDEX titulo_receber_observacao_titulo ON kovra_fin.titulo_receber_observacao (sequencial_titulo_receber);
