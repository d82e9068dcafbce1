CREATE TABLE kovra_mat.modalidade_transporte (
  id_modalidade_transporte     numeric(10) PRIMARY KEY,
  codigo_modalidade_transporte varchar(5) NOT NULL UNIQUE,
  descricao_modalidade_transp  varchar(60),
  utiliza_placa                numeric(1) DEFAULT 1
);
