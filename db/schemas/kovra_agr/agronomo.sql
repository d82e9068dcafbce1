-- Agronomic prescriptions of the farm-supply companies: the agronomists and their ARTs
-- (technical responsibility notes), the prescription of each product for a crop and pest,
-- and the prescriptions issued for the items of an outbound note.
CREATE TABLE kovra_agr.agronomo (
  id_agronomo numeric(10) PRIMARY KEY,
  nome        varchar(100),
  endereco    varchar(150),
  cpf         varchar(14),
  crea        varchar(20),
  visto       varchar(20)
);
