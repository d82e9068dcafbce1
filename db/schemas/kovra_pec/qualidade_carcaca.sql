-- Slaughter: the animal, its carcass, its group, the purchase and the farm.
CREATE TABLE kovra_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric(10) PRIMARY KEY,
  descricao            varchar(60)
);
