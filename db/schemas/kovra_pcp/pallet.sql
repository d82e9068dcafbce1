CREATE TABLE kovra_pcp.pallet (
  id_pallet                numeric(12) PRIMARY KEY,
  codigo_pallet            varchar(20),
  situacao                 varchar(1),   -- C closed, I in stock, E shipped
  id_endereco_almoxarifado numeric(10)
);
