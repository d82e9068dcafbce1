-- The cattle species an incoming note carries, and the producer notes of a purchase with theirs.
CREATE TABLE kovra_pec.especie_gado (
  id_especie_gado  numeric(10) PRIMARY KEY,
  descricao        varchar(60) NOT NULL,
  id_grupo_especie numeric(10)
);
