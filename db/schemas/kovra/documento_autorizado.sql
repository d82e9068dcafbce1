-- The documents: their key, the columns of their situation and protocol, and those that
-- never change once they are authorised.
CREATE TABLE kovra.documento_autorizado (
  tabela    varchar(100) PRIMARY KEY,
  chave     varchar(100) NOT NULL,
  situacao  varchar(100) NOT NULL,
  protocolo varchar(100) NOT NULL,
  fixas     varchar(100)[] NOT NULL
);
