-- Item types of the EFD (SPED) register 0200.
CREATE TABLE kovra_fis.tipo_item_efd (
  codigo_tipo_item_efd varchar(2) PRIMARY KEY,
  descricao            varchar(100)
);
