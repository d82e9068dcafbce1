-- Integration registry of the outgoing JSON integrations and their log.
CREATE TABLE kovra_mat.integracao_api (
  id_integracao_api numeric(10) PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           text,
  senha             text,   -- kept encrypted (db/seguranca/segredos.sql)
  -- Trip monitoring: the provider's registry columns, the load list's and its orders' trip
  -- keys, the vehicle's and driver's provider ids, and the company's provider parameters.
  -- the provider's operation code
  dominio           varchar(100),
  -- kept encrypted (db/seguranca/segredos.sql)
  -- Card checkout and the bank-slip service: the registry's bearer token, the orders' payment
  -- links and their card history, the slip service's ids, history and stored PDFs.
  -- kept encrypted (db/seguranca/segredos.sql)
  token             text,
  validade_token    oracle.date   -- until when token is valid
);
