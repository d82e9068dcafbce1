CREATE TABLE kovra_ven.transportadora (
  sequencial_transportadora     numeric(10) PRIMARY KEY,
  razao_social                  varchar(100),
  cgc                           varchar(18),
  id_entidade                   numeric(10),
  gera_mdfe_automatico          numeric(1) DEFAULT 0,
  gerar_conhecimento_transporte numeric(1) DEFAULT 0,
  inscricao_estadual            varchar(20),
  -- The Lumaris and Mirabeno outbound-note layouts: the carrier's kind of person, the
  -- parameters' own series switch, the tax numbers of the slaughtering plants named on the
  -- Lumaris forms, and the stand-ins of the state-registration format and of the contract number.
  tipo_pessoa                   varchar(1),
  -- The vehicle of an incoming supply: the carrier's, else the one written on the note.
  placa                         varchar(10),
  uf_placa                      varchar(2),
  -- Carriers that want the notes they transport by e-mail, with their message.
  enviar_email_transportadora   numeric(1) DEFAULT 0,
  id_auto_texto                 numeric(10),
  endereco                      varchar(100),
  cidade                        varchar(60),
  uf                            varchar(2),
  -- The load list's hand-offs to the carrier's e-mail, trip monitoring and traceability.
  utiliza_sistema_monitoramento numeric(1) DEFAULT 0,
  mdfe_gerar                    numeric(1) DEFAULT 0,
  id_transp_parametros_regras   numeric(10),
  criterio_aprovacao_parcelas   varchar(1) DEFAULT 'T',
  -- the carrier's address number and district, printed beside its street
  numero                        varchar(10),
  -- Solvenda's note query reads the carrier's district and postal code.
  bairro                        varchar(60),
  rntrc                         varchar(20),
  liberacao_pagamento           numeric(1) DEFAULT 0,
  cep                           varchar(9),
  -- 1: a subcontracted transport may be named in a bill's observation.
  aceita_obs_subcontrato        numeric(1) DEFAULT 0
);
CREATE INDEX transportadora_entidade ON kovra_ven.transportadora (id_entidade);
