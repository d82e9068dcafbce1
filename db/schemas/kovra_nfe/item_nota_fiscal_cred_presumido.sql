CREATE TABLE kovra_nfe.item_nota_fiscal_cred_presumido (
  id_item_nota_fiscal numeric(12) PRIMARY KEY REFERENCES kovra_nfe.item_nota_fiscal(id_item_nota_fiscal) ON DELETE CASCADE,
  codigo_beneficio    varchar(10),
  percentual          numeric(7,4),
  valor               numeric(15,2)
);
