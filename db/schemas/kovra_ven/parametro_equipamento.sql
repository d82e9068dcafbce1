-- The crew a vehicle goes out with by default.
CREATE TABLE kovra_ven.parametro_equipamento (
  codigo_equipamento numeric(10) PRIMARY KEY,
  codigo_motorista   numeric(10),
  codigo_entregador  numeric(10)
);
