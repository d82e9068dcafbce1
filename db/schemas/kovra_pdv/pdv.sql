-- Point-of-sale terminals and the log of their emission-type changes.
CREATE TABLE kovra_pdv.pdv (
  sequencial_pdv            numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6) NOT NULL,
  descricao                 varchar(60),
  ativo                     numeric(1) DEFAULT 1,
  modo_integracao           varchar(10) DEFAULT 'ONLINE',
  tipo_emissao              varchar(2),
  contingencia_data         timestamp,
  contingencia_motivo       varchar(256),
  -- The point of sale's own series of its notes, and the sales parameters' NF-e series; the
  -- company's point-of-sale parameters stand in where they are not set.
  serie_nota                numeric(3),
  -- CF-e SAT of the points of sale: each terminal's SAT manager (address, port, series,
  -- version, signature, printing), the company's delimiter and software-house CNPJ, the
  -- coupon's customer and rural property, and the coupon columns the consult writes.
  sat_serie                 varchar(9),
  sat_porta                 varchar(6),
  sat_ip                    varchar(60),
  sat_versao                varchar(10),
  sat_sign_ac               varchar(400),
  nfce_impressora           varchar(100),
  forma_impressao           varchar(1),
  contingencia_forma        numeric(2),
  tipo_emissao_contingencia numeric(2)
);
