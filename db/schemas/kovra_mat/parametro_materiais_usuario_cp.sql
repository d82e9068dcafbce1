-- The users of a company who may release a note's warnings.
CREATE TABLE kovra_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric(6) NOT NULL,
  usuario        varchar(30) NOT NULL,
  CONSTRAINT parametro_materiais_usuario_cp_pkey PRIMARY KEY (codigo_empresa, usuario)
);
