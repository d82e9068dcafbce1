CREATE TABLE kovra_ven.porto (
  sequencial_porto numeric(10) PRIMARY KEY,
  descricao        varchar(100)
);
