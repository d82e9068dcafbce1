CREATE TABLE kovra_pec.item_recepcao_gado (
  id_item_recepcao_gado numeric(12) PRIMARY KEY,
  id_recepcao_gado      numeric(10) NOT NULL,
  id_especie_gado       numeric(10),
  quantidade            numeric(6)
);
