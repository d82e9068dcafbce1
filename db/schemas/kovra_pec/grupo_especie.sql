CREATE TABLE kovra_pec.grupo_especie (
  id_grupo_especie numeric(10) PRIMARY KEY,
  descricao        varchar(60)
);
