-- The counters of document numbers: each row's number only grows, and a row that numbers
-- (apagavel false) is never deleted, since a new one would start again from the first number.
CREATE TABLE kovra.contador_numeracao (
  tabela   varchar(100) NOT NULL,
  coluna   varchar(100) NOT NULL,
  apagavel boolean DEFAULT true NOT NULL,
  chaves   varchar(100)[] DEFAULT '{}'::character varying[] NOT NULL,
  CONSTRAINT contador_numeracao_pkey PRIMARY KEY (tabela, coluna)
);
