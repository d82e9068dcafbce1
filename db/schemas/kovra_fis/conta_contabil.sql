CREATE TABLE kovra_fis.conta_contabil (
  codigo_conta_contabil numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6) NOT NULL,
  conta                 varchar(20) NOT NULL,
  descricao             varchar(100),
  possui_centro_custo   numeric(1) DEFAULT 0,
  -- the ledger's classification and whether an account is in use; the account a commitment
  -- posts to for a company and cost object
  ativa                 numeric(1) DEFAULT 1,
  classificacao         varchar(30)
);
