CREATE TABLE kovra_coop.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  inscricao_produtor   varchar(20),
  inscricao_estadual   varchar(20),
  endereco             varchar(100),
  bairro               varchar(60),
  cidade               varchar(60),
  cep                  varchar(10),
  uf                   varchar(2),
  cnpj                 varchar(20),
  telefone             varchar(20),
  codigo_cliente       numeric(10)   -- Whose producer (a customer) each of the cooperative's properties is.
);
CREATE INDEX propriedade_rural_cliente ON kovra_coop.propriedade_rural (codigo_cliente);
