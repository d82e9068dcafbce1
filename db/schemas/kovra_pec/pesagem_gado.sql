-- The weighings of a cattle purchase, and what its settlement deducted and paid.
CREATE TABLE kovra_pec.pesagem_gado (
  id_pesagem_gado      numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10) NOT NULL,
  peso_liquido         numeric(15,3),
  peso_bruto           numeric(15,3)
);
