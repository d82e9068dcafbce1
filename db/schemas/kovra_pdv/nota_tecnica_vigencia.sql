-- The date from which a technical note of the point of sale is in force.
CREATE TABLE kovra_pdv.nota_tecnica_vigencia (
  codigo_nota_tecnica varchar(20) PRIMARY KEY,
  data_vigencia       oracle.date
);
