-- Issuers whose notes begin the additional information with the producer: the producer's
-- name when set, else the company's own.
CREATE TABLE kovra_ven.nfe_produtor_emitente (
  cnpj          varchar(14) PRIMARY KEY,
  nome_produtor varchar(60)
);
