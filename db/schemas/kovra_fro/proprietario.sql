-- Who owns a vehicle: the provider knows the owner as the trip's carrier.
CREATE TABLE kovra_fro.proprietario (
  codigo_proprietario numeric(10) PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  cnpj_cpf            varchar(18),
  id_integracao_ravex varchar(30)
);
