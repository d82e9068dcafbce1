-- How a product travels (chilled, frozen): the cargo type of the load.
CREATE TABLE kovra_ven.tipo_conservacao (
  id_tipo_conservacao numeric(6) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
