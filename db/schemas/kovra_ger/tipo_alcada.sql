-- The kinds of approval level: each approves the payable titles of one title species.
CREATE TABLE kovra_ger.tipo_alcada (
  id_tipo_alcada            numeric(10) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  sequencial_especie_titulo numeric(5) NOT NULL
);
