CREATE TABLE kovra.grupo_documento_usuario (
  id_grupo_documento numeric(10) NOT NULL,
  usuario            varchar(30) NOT NULL,
  CONSTRAINT grupo_documento_usuario_pkey PRIMARY KEY (id_grupo_documento, usuario)
);
