CREATE SEQUENCE kovra_fin.sq_comentario_titulo_receber;
CREATE TABLE kovra_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric(10) PRIMARY KEY,
  sequencial_titulo_receber    numeric(10) NOT NULL,
  id_ocorrencia_titulo_receber numeric(10),
  sequencial_cheque_pre        numeric(10),
  data_ocorrencia              oracle.date,
  data_prox_ocorrencia         oracle.date,
  comentario                   text,
  usuario                      varchar(30)
);
