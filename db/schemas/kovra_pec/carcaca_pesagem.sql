CREATE TABLE kovra_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric(12) PRIMARY KEY,
  id_registro_abate  numeric(10) NOT NULL,
  peso_1             numeric(15,3),
  peso_2             numeric(15,3)
);
