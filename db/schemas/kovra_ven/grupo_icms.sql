-- ICMS groups by code: the code stands in brackets before a group's observation on a note.
CREATE TABLE kovra_ven.grupo_icms (
  id_grupo_icms     numeric(10) PRIMARY KEY,
  codigo_grupo_icms varchar(10) NOT NULL,
  descricao         varchar(60)
);
