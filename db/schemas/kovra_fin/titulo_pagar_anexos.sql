CREATE SEQUENCE kovra_fin.sq_titulo_pagar_anexos;
CREATE TABLE kovra_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  descricao               varchar(250),
  nome_arquivo            varchar(255),
  arquivo                 bytea
);
