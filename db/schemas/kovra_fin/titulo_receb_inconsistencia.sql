CREATE SEQUENCE kovra_fin.sq_titulo_receb_inconsistencia;
CREATE TABLE kovra_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia numeric(10) PRIMARY KEY,
  sequencial_titulo_receber      numeric(10) NOT NULL,
  mensagem                       varchar(4000)
);
