CREATE TABLE kovra_fis.historico (
  id_historico     numeric(10) PRIMARY KEY,
  codigo_historico numeric(10) NOT NULL UNIQUE,
  descricao        varchar(100)
);
