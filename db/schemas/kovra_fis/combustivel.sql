-- Fuelling orders of a trip: the supplier fills the vehicle with the fuel named, a quantity
-- or the whole tank; cancelled orders and orders paid by an incoming note are not printed.
CREATE TABLE kovra_fis.combustivel (
  id_combustivel numeric(10) PRIMARY KEY,
  descricao      varchar(60)
);
