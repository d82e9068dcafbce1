CREATE TABLE kovra_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric(10) PRIMARY KEY,
  nome                    varchar(60),
  cnpj                    varchar(14)
);
