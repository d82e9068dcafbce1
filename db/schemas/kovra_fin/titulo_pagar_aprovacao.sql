CREATE TABLE kovra_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao    numeric(10) PRIMARY KEY,
  sequencial_instrucao_receber numeric(10),
  tipo                         varchar(1),   -- V visto, A approval
  usuario                      varchar(30),
  data                         oracle.date,
  sequencial_titulo_pagar      numeric(10)
);
CREATE INDEX titulo_pagar_aprovacao_titulo ON kovra_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
