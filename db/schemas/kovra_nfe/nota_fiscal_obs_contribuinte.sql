CREATE TABLE kovra_nfe.nota_fiscal_obs_contribuinte (
  id_nota_fiscal numeric(10) NOT NULL REFERENCES kovra_nfe.nota_fiscal(id_nota_fiscal) ON DELETE CASCADE,
  campo          varchar(20) NOT NULL,
  texto          varchar(60) NOT NULL
);
