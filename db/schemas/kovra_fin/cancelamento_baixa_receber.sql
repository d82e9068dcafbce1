CREATE TABLE kovra_fin.cancelamento_baixa_receber (
  id_cancelamento           numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  data_cancelamento         oracle.date,
  usuario                   varchar(30),
  data_baixa                oracle.date,
  valor                     numeric(15,2)
);
