-- A carrier's trips: vehicle plate and driver.
CREATE TABLE kovra_ven.viagem_transportadora (
  id_viagem_transportadora  numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6),
  sequencial_transportadora numeric(10),
  data                      oracle.date,
  placa_veiculo             varchar(8),
  codigo_motorista          numeric(10)
);
