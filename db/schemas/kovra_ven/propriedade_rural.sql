CREATE TABLE kovra_ven.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  codigo_cliente       numeric(10),
  nome                 varchar(100),
  endereco             varchar(100),
  complemento          varchar(200),
  cep                  varchar(9),
  cidade               varchar(60),
  uf                   varchar(2)
);
