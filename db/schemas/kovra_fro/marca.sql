-- Vehicle brands of the fleet register; a vehicle's national carrier registration.
CREATE TABLE kovra_fro.marca (
  codigo_marca numeric(10) PRIMARY KEY,
  descricao    varchar(60)
);
