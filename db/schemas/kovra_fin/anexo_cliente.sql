-- Files attached to a customer; a registry check names its order in characters 39 to 46
-- of the observation.
CREATE TABLE kovra_fin.anexo_cliente (
  id_anexo_cliente numeric(10) PRIMARY KEY,
  codigo_cliente   numeric(10) NOT NULL,
  observacao       varchar(400)
);
CREATE INDEX anexo_cliente_cliente ON kovra_fin.anexo_cliente (codigo_cliente);
