-- The approval levels; an employee holds one through kovra_ger.alcada_hierarquia.
CREATE TABLE kovra_ger.alcada (
  id_alcada      numeric(10) PRIMARY KEY,
  id_tipo_alcada numeric(10) NOT NULL REFERENCES kovra_ger.tipo_alcada (id_tipo_alcada),
  descricao      varchar(100) NOT NULL
);
