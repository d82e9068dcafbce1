CREATE TABLE kovra_ven.linha (
  sequencial_linha numeric(10) PRIMARY KEY,
  descricao        varchar(60)
);
