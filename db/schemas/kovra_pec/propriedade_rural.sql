-- A cattle producer's property: the notes of its purchases and returns name it as recipient.
CREATE TABLE kovra_pec.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  nome                 varchar(60),
  inscricao_produtor   varchar(20),
  endereco             varchar(60),
  bairro               varchar(60),
  cep                  varchar(9),
  telefone             varchar(20),
  cnpj_propriedade     varchar(18),
  id_pecuarista        numeric(10),
  id_entidade          numeric(10),
  descricao            varchar(100),
  numero               varchar(10),   -- The rural property's number and its name on the forms.
  nirf                 varchar(20),
  car                  varchar(60)
);
