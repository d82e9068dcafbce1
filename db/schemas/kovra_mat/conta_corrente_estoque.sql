-- The composition an item of an incoming invoice is received as, and the stock account
-- it is booked to.
CREATE TABLE kovra_mat.conta_corrente_estoque (
  sequencial_estoque numeric(10) PRIMARY KEY,
  codigo_material    numeric(10)
);
