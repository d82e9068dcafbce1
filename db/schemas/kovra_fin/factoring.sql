-- Negotiation of titles with a bank or a factoring company.
CREATE TABLE kovra_fin.factoring (
  codigo_factoring numeric(10) PRIMARY KEY,
  razao_social     varchar(100)
);
