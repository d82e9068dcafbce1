CREATE TABLE kovra_pdv.propriedade_rural (
  sequencial_propriedade numeric(10) PRIMARY KEY,
  cnpj                   varchar(18),
  endereco               varchar(100),
  numero_endereco        varchar(10),
  bairro                 varchar(60),
  cidade                 varchar(60),
  uf                     varchar(2),
  cep                    varchar(10),
  codigo_municipio       numeric(7),
  fone                   varchar(20)
);
