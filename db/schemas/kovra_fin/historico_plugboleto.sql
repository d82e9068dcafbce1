CREATE SEQUENCE kovra_fin.sq_historico_plugboleto;
CREATE TABLE kovra_fin.historico_plugboleto (
  id_historico_plugboleto   numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(10),
  data                      oracle.date,
  usuario                   varchar(30),
  json_envio                text,
  json_retorno              text,
  resultado                 varchar(20),
  mensagem                  text
);
CREATE INDEX historico_plugboleto_titulo ON kovra_fin.historico_plugboleto (sequencial_titulo_receber);
