-- The issuer of a rural producer's note: the property's CNPJ, else its cattle producer's,
-- else its entity's.
CREATE TABLE kovra_pec.pecuarista (
  id_pecuarista numeric(10) PRIMARY KEY,
  cpf_cnpj      varchar(18),
  cnpj          varchar(18),
  possui_cnpj   numeric(1) DEFAULT 0,
  id_entidade   numeric(10)
);
