CREATE TABLE kovra_ven.modalidade_frete (
  codigo_modalidade_frete numeric(1) PRIMARY KEY,
  descricao               varchar(60)
);
