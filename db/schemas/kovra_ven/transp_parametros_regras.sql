-- A carrier's rule of parcels for the titles of its freight notes.
CREATE TABLE kovra_ven.transp_parametros_regras (
  id_transp_parametros_regras numeric(10) PRIMARY KEY,
  descricao                   varchar(100)
);
