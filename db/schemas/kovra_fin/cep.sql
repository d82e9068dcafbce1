-- Postal codes.
CREATE TABLE kovra_fin.cep (
  cep           varchar(10) PRIMARY KEY,   -- "99999-999"
  logradouro    varchar(100),
  codigo_cidade numeric(10),
  bairro        varchar(60)
);
