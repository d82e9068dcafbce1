CREATE TABLE kovra_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric(1) PRIMARY KEY,
  descricao               varchar(200)
);
