CREATE TABLE kovra_fis.tipo_credito_pis_cofins (
  codigo_credito numeric(5) PRIMARY KEY,
  descricao      varchar(200)
);
