CREATE TABLE kovra_ven.parametros_usuario_cobranca (
  codigo_empresa numeric(6) NOT NULL,
  usuario        varchar(30) NOT NULL,
  CONSTRAINT parametros_usuario_cobranca_pkey PRIMARY KEY (codigo_empresa, usuario)
);
