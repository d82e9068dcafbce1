-- Companies a user may not work with; every other company is permitted to him.
CREATE TABLE kovra.empresa_usuario_negada (
  codigo_empresa numeric(6) NOT NULL,
  usuario        varchar(30) NOT NULL,
  CONSTRAINT empresa_usuario_negada_pkey PRIMARY KEY (codigo_empresa, usuario)
);
