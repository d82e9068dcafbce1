-- A farm of an agricultural company: an outbound note of such a company to one of its farms
-- names the farm as recipient.
CREATE TABLE kovra_agr.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  nome                 varchar(60),
  inscricao_estadual   varchar(20),
  endereco             varchar(60),
  cep                  varchar(9),
  cidade               varchar(60),
  uf                   varchar(2),
  fone                 varchar(20)
);
