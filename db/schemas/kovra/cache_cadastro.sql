CREATE TABLE kovra.cache_cadastro (
  cnpj varchar(20) NOT NULL,   -- the tax number as the caller passed it
  uf   varchar(2) NOT NULL,
  xml  varchar(4000),
  data oracle.date DEFAULT (LOCALTIMESTAMP(0))::oracle.date
);
CREATE INDEX cache_cadastro_cnpj ON kovra.cache_cadastro (cnpj, uf);
