-- Connection types and voltage groups of electricity bills.
CREATE TABLE kovra_fis.tipo_ligacao (
  codigo    numeric(2) PRIMARY KEY,
  descricao varchar(60)
);
