CREATE SEQUENCE kovra_fis.sq_mdfe_motorista START WITH 1000;
CREATE TABLE kovra_fis.mdfe_motorista (
  id_mdfe_motorista numeric(10) DEFAULT nextval('kovra_fis.sq_mdfe_motorista'::regclass) PRIMARY KEY,
  id_mdfe           numeric(10) NOT NULL,
  nome              varchar(60),
  cpf               varchar(14),
  id_entidade       numeric(10)
);
