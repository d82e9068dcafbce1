CREATE TABLE kovra_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) PRIMARY KEY,
  codigo                  varchar(2),
  descricao               varchar(60)
);
