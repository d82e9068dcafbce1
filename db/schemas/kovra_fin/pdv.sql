-- The points of sale as the notes name them.
CREATE TABLE kovra_fin.pdv (
  sequencial_pdv numeric(10) PRIMARY KEY,
  codigo_pdv     varchar(10),
  nome_pdv       varchar(60),
  -- A note's referenced coupon: the devices of each company as the fiscal printers name them,
  -- the sale point of a note issued at a device, and the supplier an outbound note goes to.
  codigo_empresa numeric(6),
  modelo         varchar(30),
  numero_serie   varchar(30)
);
