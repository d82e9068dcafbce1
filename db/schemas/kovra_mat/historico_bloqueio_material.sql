-- The latest row of a material tells whether it is blocked ('B') or released.
CREATE TABLE kovra_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric(10) PRIMARY KEY,
  codigo_material                numeric(10) NOT NULL,
  data                           oracle.date NOT NULL,
  tipo                           varchar(1) NOT NULL
);
