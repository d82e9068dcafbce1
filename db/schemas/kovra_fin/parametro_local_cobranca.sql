-- The collection place a user gives the titles of a company's notes.
CREATE TABLE kovra_fin.parametro_local_cobranca (
  codigo_empresa       numeric(6) NOT NULL,
  usuario              varchar(30) NOT NULL,
  codigo_empresa_local numeric(6) NOT NULL,
  CONSTRAINT parametro_local_cobranca_pkey PRIMARY KEY (codigo_empresa, usuario)
);
