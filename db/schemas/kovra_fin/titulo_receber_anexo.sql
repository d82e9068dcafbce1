-- The single-title report of a manual title sent for approval.
CREATE SEQUENCE kovra_fin.sq_titulo_receber_anexo;
CREATE TABLE kovra_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL UNIQUE,
  nome_relatorio            varchar(200),
  relatorio_aprovacao       bytea
);
